# cmake -DMO=file.mo -DOUT=file.cpp -DCODE=en -DID=en -P embed-catalogue.cmake
# Writes a compiled catalogue's bytes as a C++ array the lookup reads in place.
file(READ ${MO} hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
file(WRITE ${OUT} "// Made by the build from po/${CODE}.po: do not edit.\n"
  "#include \"platform/languages.h\"\n\n"
  "namespace fumac {\n"
  "namespace {\n"
  "alignas(4) const unsigned char kBytes[${size}] = {\n${bytes}};\n"
  "}  // namespace\n"
  "extern const CompiledCatalogue kCatalogue_${ID};\n"
  "const CompiledCatalogue kCatalogue_${ID}{\"${CODE}\", kBytes, ${size}};\n"
  "}  // namespace fumac\n")
