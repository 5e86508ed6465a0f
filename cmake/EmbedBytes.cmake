# cmake -DIN=file -DOUT=source.cpp -P EmbedBytes.cmake
# Writes the bytes of IN as the array platmsg::kSchemaDescriptors (and its
# size), so that a program carries the file without reading it at run time.
file(READ ${IN} _hex HEX)
string(LENGTH "${_hex}" _len)
math(EXPR _size "${_len} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," _bytes "${_hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" _bytes "${_bytes}")
file(WRITE ${OUT} "// Generated from ${IN}; do not edit.\n#include <cstddef>\nnamespace platmsg {\nextern const unsigned char kSchemaDescriptors[] = {\n${_bytes}\n};\nextern const std::size_t kSchemaDescriptorsSize = ${_size};\n}  // namespace platmsg\n")
