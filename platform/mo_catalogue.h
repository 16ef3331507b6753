// A compiled catalogue (gettext's .mo, as msgfmt writes it from a po/*.po)
// read in place: the build links each language's file into the program, so
// the lookup needs no file and no toolkit. Every text it hands out points
// into the catalogue's bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/catalogue.h"
#include "platform/plural_rule.h"

namespace fumac {

class MoCatalogue : public Catalogue {
 public:
  // nullptr when the bytes are not a whole catalogue (a table or a string
  // outside them, a string without its ending). The bytes must outlive it.
  static std::unique_ptr<MoCatalogue> read(const unsigned char* data, std::size_t size);

  const char* find(const char* context, const char* id) const override;
  const char* findPlural(const char* context, const char* id, long long n) const override;

  const PluralRule& pluralRule() const { return rule_; }

  // Every entry, the header left out: for the checks of a language file.
  struct Entry {
    std::string_view context;  // empty: none
    std::string_view id, idPlural;
    std::vector<std::string_view> forms;  // one, or the language's plural forms
  };
  std::vector<Entry> entries() const;

  // The marked texts looked up and not found since the last forget: what a
  // player would have read in Czech. "context\x04id" where there is a context.
  const std::set<std::string>& untranslated() const { return missed_; }
  void forgetUntranslated() const { missed_.clear(); }

 private:
  explicit MoCatalogue(const unsigned char* data) : data_(data) {}
  std::string_view string(std::uint32_t table, std::uint32_t i) const;
  std::uint32_t word(std::size_t at) const;
  // The translation of "context\x04id" (or "id"), its forms NUL-separated.
  std::string_view lookup(const char* context, const char* id) const;

  const unsigned char* data_;
  bool swapped_ = false;
  std::uint32_t count_ = 0, originals_ = 0, translations_ = 0;
  PluralRule rule_;
  mutable std::set<std::string> missed_;
};

}  // namespace fumac
