# Writes a C++ source that holds a file's bytes as a function returning them:
#   cmake -DINPUT=file -DOUTPUT=source.cpp -DFUNCTION=Name -DHEADER=path/Name.h -P EmbedFile.cmake
file(READ ${INPUT} bytes HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${bytes}")
file(WRITE ${OUTPUT} "// Generated from ${INPUT}; do not edit.\n#include \"${HEADER}\"\n\n"
     "namespace {\nconst char kBytes[] = {${bytes}};\n} // namespace\n\n"
     "std::string_view ${FUNCTION}() {\n    return {kBytes, sizeof kBytes};\n}\n")
