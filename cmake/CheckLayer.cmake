# Run by the build (cmake -P) before a layer's sources are compiled: every
# #include of the layer's files that names one of our headers, quoted or in
# angle brackets, must name a header that the layer may use, the layer's own
# or one of a layer below. Anything else stops the build with the file, the
# line and the rule. An angle-bracket name that is no file of src/ is a
# system or Qt header and is let through.
#   -DLAYER_FILE=<file that sets LAYER, RULE, ALLOW (regular expressions) and FILES>
#   -DSTAMP=<file touched when every include is allowed>
include(${LAYER_FILE})

set(refused)
foreach(source IN LISTS FILES)
  file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*)[\">].*$" "\\1" header "${line}")
    if(line MATCHES "include[ \t]*<" AND NOT EXISTS "${ROOT}/src/${header}")
      continue()
    endif()
    set(allowed FALSE)
    foreach(pattern IN LISTS ALLOW)
      if(header MATCHES "${pattern}")
        set(allowed TRUE)
        break()
      endif()
    endforeach()
    if(NOT allowed)
      file(RELATIVE_PATH shown ${ROOT} ${source})
      list(APPEND refused "${shown}: #include \"${header}\": ${RULE}")
    endif()
  endforeach()
endforeach()

if(refused)
  list(JOIN refused "\n" text)
  message(FATAL_ERROR "A header of a layer above, or of a layer beside, is included:\n${text}")
endif()
file(TOUCH ${STAMP})
