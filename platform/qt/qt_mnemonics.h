// Keyboard mnemonics for menus: the front end marks one letter of each
// caption (Alt+letter), unique among its siblings, without the game's
// captions ever holding an '&'.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace fumac::qt {

// The captions as the toolkit should show them: a literal '&' doubled and an
// '&' before a letter no earlier sibling has taken (word starts first, then
// digits, then any letter). A caption with no free letter gets no mnemonic.
QStringList withMnemonics(const QStringList& captions, const std::vector<bool>& shown = {});

}  // namespace fumac::qt
