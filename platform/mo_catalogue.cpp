/*
 * Reads a gettext MO image: a header of words, then two tables of (length, offset) pairs, the
 * originals sorted and the translations in step with them. read() checks the image once, so
 * word(), string() and lookup() can later index it without bounds checks. lookup() finds a text by
 * halving and remembers each key it misses; find(), findPlural() and entries() build on the same
 * table access.
 */
#include "platform/mo_catalogue.h"

#include <cstring>

namespace fumac {

namespace {
constexpr std::uint32_t kMagic = 0x950412de;
constexpr std::uint32_t kSwappedMagic = 0xde120495;

std::string key(const char* context, const char* id) {
  return context ? std::string(context) + '\x04' + id : std::string(id);
}

// The part of an original before the NUL that separates a plural's second form.
std::string_view head(std::string_view s) { return s.substr(0, s.find('\0')); }
}  // namespace

std::uint32_t MoCatalogue::word(std::size_t at) const {
  std::uint32_t v;
  std::memcpy(&v, data_ + at, 4);
  // The magic checked in read() tells whether the file's byte order is the other one; if so, each
  // word is reversed.
  if (swapped_) v = (v >> 24) | ((v >> 8) & 0xff00) | ((v << 8) & 0xff0000) | (v << 24);
  return v;
}

std::string_view MoCatalogue::string(std::uint32_t table, std::uint32_t i) const {
  const std::uint32_t length = word(table + 8ull * i);
  const std::uint32_t offset = word(table + 8ull * i + 4);
  return {reinterpret_cast<const char*>(data_) + offset, length};
}

std::unique_ptr<MoCatalogue> MoCatalogue::read(const unsigned char* data, std::size_t size) {
  if (data == nullptr || size < 28) return nullptr;
  std::unique_ptr<MoCatalogue> c(new MoCatalogue(data));
  std::uint32_t magic;
  std::memcpy(&magic, data, 4);
  if (magic != kMagic && magic != kSwappedMagic) return nullptr;
  c->swapped_ = magic == kSwappedMagic;
  c->count_ = c->word(8);
  c->originals_ = c->word(12);
  c->translations_ = c->word(16);
  for (std::uint32_t table : {c->originals_, c->translations_}) {
    // Dividing the space left, rather than adding 8 * count to table, keeps the bound check from
    // overflowing 32 bits.
    if (table > size || (size - table) / 8 < c->count_) return nullptr;
    for (std::uint32_t i = 0; i < c->count_; ++i) {
      // Widening offset and length to 64 bits keeps their sum from wrapping.
      const std::uint64_t length = c->word(table + 8ull * i), offset = c->word(table + 8ull * i + 4);
      // Each string ends in a NUL inside the bytes: the texts are handed out as C strings.
      if (offset + length >= size || data[offset + length] != 0) return nullptr;
    }
  }
  // The originals are sorted, so that a text is found by halving.
  for (std::uint32_t i = 1; i < c->count_; ++i)
    if (!(head(c->string(c->originals_, i - 1)) < head(c->string(c->originals_, i)))) return nullptr;
  if (c->count_ > 0 && c->string(c->originals_, 0).empty()) {
    const std::string_view header = c->string(c->translations_, 0);
    const std::size_t at = header.find("Plural-Forms:");
    // The Plural-Forms line runs to the next newline; with none, npos - at is huge and substr
    // takes the rest. Without the line, rule_ stays as constructed.
    if (at != std::string_view::npos) c->rule_ = PluralRule::parse(header.substr(at, header.find('\n', at) - at));
  }
  return c;
}

std::string_view MoCatalogue::lookup(const char* context, const char* id) const {
  if (id == nullptr) return {};
  const std::string k = key(context, id);
  std::uint32_t lo = 0, hi = count_;
  while (lo < hi) {
    const std::uint32_t mid = lo + (hi - lo) / 2;
    const std::string_view o = head(string(originals_, mid));
    if (o == k) {
      const std::string_view t = string(translations_, mid);
      // An empty translation counts as missing: it falls through to missed_ and yields an empty
      // view.
      if (!t.empty()) return t;
      break;
    }
    if (o < k) lo = mid + 1;
    else hi = mid;
  }
  missed_.insert(k);
  return {};
}

const char* MoCatalogue::find(const char* context, const char* id) const {
  const std::string_view t = lookup(context, id);
  return t.empty() ? nullptr : t.data();
}

const char* MoCatalogue::findPlural(const char* context, const char* id, long long n) const {
  std::string_view t = lookup(context, id);
  if (t.empty()) return nullptr;
  // The forms follow each other, each ending in a NUL; a missing one is the last there is.
  for (int form = rule_.form(n); form > 0; --form) {
    // With translation "a\0b\0c" and form 1, one NUL is skipped, giving "b". The NUL that read()
    // checked ends the last form.
    const std::size_t end = t.find('\0');
    if (end == std::string_view::npos) break;
    t.remove_prefix(end + 1);
  }
  return t.data();
}

std::vector<MoCatalogue::Entry> MoCatalogue::entries() const {
  std::vector<Entry> out;
  for (std::uint32_t i = 0; i < count_; ++i) {
    std::string_view o = string(originals_, i);
    if (o.empty()) continue;  // the header
    Entry e;
    // The context separator is looked for only in the singular part, before the plural's NUL.
    const std::size_t eot = head(o).find('\x04');
    if (eot != std::string_view::npos) {
      e.context = o.substr(0, eot);
      o.remove_prefix(eot + 1);
    }
    e.id = head(o);
    if (e.id.size() < o.size()) e.idPlural = o.substr(e.id.size() + 1);
    std::string_view t = string(translations_, i);
    // An empty translation still yields one empty form.
    for (;;) {
      const std::size_t end = t.find('\0');
      e.forms.push_back(t.substr(0, end));
      if (end == std::string_view::npos) break;
      t.remove_prefix(end + 1);
    }
    out.push_back(e);
  }
  return out;
}

}  // namespace fumac
