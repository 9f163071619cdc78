# Checks a catalogue against the code: lupdate collects every tr() text of SOURCE_DIR (whose
# includes are rooted at INCLUDE_DIR) into a copy of TS, the way the update_translations target
# does (with OPTIONS, e.g. -pluralonly for the Slovenian catalogue, which holds only the texts
# with a count); every text must then have a finished translation, each of its forms filled in,
# and the catalogue must hold no text that the code no longer has.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
get_filename_component(name ${TS} NAME)
file(COPY ${TS} DESTINATION ${WORK})
separate_arguments(OPTIONS)
execute_process(COMMAND ${LUPDATE} -source-language sl -locations none -no-obsolete ${OPTIONS}
                        -I ${INCLUDE_DIR} ${SOURCE_DIR} -ts ${WORK}/${name}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${status}):\n${out}${err}")
endif()

file(READ ${TS} before)
file(READ ${WORK}/${name} after)
# A semicolon would split the lists below.
string(REPLACE ";" "," after "${after}")
# One entry a message: its source text and its translation element.
string(REGEX MATCHALL "<source>[^<]*</source>[ \n]*(<comment>[^<]*</comment>[ \n]*)?(<extracomment>[^<]*</extracomment>[ \n]*)?<translation[^>]*>"
       messages "${after}")
set(unfinished "")
foreach(message IN LISTS messages)
  if(message MATCHES "type=\"(unfinished|vanished|obsolete)\"")
    string(REGEX REPLACE ".*<source>([^<]*)</source>.*" "\\1" source "${message}")
    string(APPEND unfinished "  ${source}\n")
  endif()
endforeach()
# A form of a text with a count that was left empty.
string(REPLACE "<message" ";<message" entries "${after}")
foreach(entry IN LISTS entries)
  if(entry MATCHES "<numerusform>[ \n]*</numerusform>|<numerusform */>")
    string(REGEX REPLACE ".*<source>([^<]*)</source>.*" "\\1" source "${entry}")
    string(APPEND unfinished "  ${source} (a form is empty)\n")
  endif()
endforeach()
if(NOT unfinished STREQUAL "")
  message(FATAL_ERROR "texts without a finished translation in ${name} (update it with the "
                      "update_translations target, then translate them):\n${unfinished}")
endif()

string(REGEX MATCHALL "<message" before_count "${before}")
string(REGEX MATCHALL "<message" after_count "${after}")
list(LENGTH before_count before_count)
list(LENGTH after_count after_count)
if(NOT before_count EQUAL after_count)
  message(FATAL_ERROR "${name} holds ${before_count} texts, the code ${after_count}: run the update_translations target")
endif()
list(LENGTH messages translated)
if(NOT translated EQUAL after_count)
  message(FATAL_ERROR "read ${translated} of ${after_count} messages of ${name}")
endif()
message(STATUS "${translated} texts, each translated")
