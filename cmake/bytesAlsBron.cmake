# Writes a file's bytes as a C++ source that defines them as one
# NUL-terminated array:
#   cmake -DIN=file -DUIT=source.cpp -DNAAM=name -DKOP=header.h -P bytesAlsBron.cmake
file(READ ${IN} bytes HEX)
# Sixteen bytes a line.
string(REPEAT "[0-9a-f]" 32 regel)
string(REGEX REPLACE "(${regel})" "\\1\n    " bytes "${bytes}")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${bytes}")
file(WRITE ${UIT}.nieuw "// Made by the build from ${IN}; not to be edited.\n#include \"${KOP}\"\n\n"
                        "extern const unsigned char ${NAAM}[] = {\n    ${bytes}0x00};\n")
# Written only when changed, so that nothing is compiled again for nothing.
file(COPY_FILE ${UIT}.nieuw ${UIT} ONLY_IF_DIFFERENT)
file(REMOVE ${UIT}.nieuw)
