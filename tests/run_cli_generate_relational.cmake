# `logicgrid-cli generate` with relational clues (DATA: tests/cli_generate): for each set of
# options the same seed gives the same lines with one thread and with three, `check` finds every
# puzzle unique, `solve` solves every one by the rules and gives it the level and step count its
# line carries, at the level asked (1 to 4); a template's labels, names and numbers go into every puzzle; the kinds asked are
# the only ones used; bad options and templates exit with status 2 and a message.
file(MAKE_DIRECTORY ${WORKDIR})

# How often the literal text `what` occurs in `text`.
function(count_of text what out)
  set(n 0)
  string(LENGTH "${what}" step)
  string(FIND "${text}" "${what}" at)
  while(at GREATER -1)
    math(EXPR n "${n} + 1")
    math(EXPR at "${at} + ${step}")
    string(SUBSTRING "${text}" ${at} -1 text)
    string(FIND "${text}" "${what}" at)
  endwhile()
  set(${out} ${n} PARENT_SCOPE)
endfunction()

# No clue of the kinds `kinds` (a list) in `text`; `why` says what should have kept them out.
function(expect_no_kinds text kinds why)
  foreach(kind ${kinds})
    count_of("${text}" "\"kind\":\"${kind}\"" n)
    if(NOT n EQUAL 0)
      message(FATAL_ERROR "${why} gave ${kind} clues:\n${text}")
    endif()
  endforeach()
endfunction()

# Generates with ARGN; checks, solves; leaves the lines in `lines_out`.
function(generate_and_check name count lines_out)
  set(args ${ARGN} --seed 7 --count ${count})
  execute_process(COMMAND ${CLI} generate ${args} --jobs 1 OUTPUT_FILE ${WORKDIR}/${name}.jsonl RESULT_VARIABLE s1 ERROR_VARIABLE e1)
  execute_process(COMMAND ${CLI} generate ${args} --jobs 3 OUTPUT_FILE ${WORKDIR}/${name}_3.jsonl RESULT_VARIABLE s3)
  if(NOT s1 EQUAL 0 OR NOT s3 EQUAL 0)
    message(FATAL_ERROR "${name}: generate failed: ${s1} ${s3} ${e1}")
  endif()
  file(READ ${WORKDIR}/${name}.jsonl one)
  file(READ ${WORKDIR}/${name}_3.jsonl three)
  if(NOT one STREQUAL three)
    message(FATAL_ERROR "${name}: --jobs 1 and --jobs 3 differ:\n${one}\n${three}")
  endif()
  count_of("${one}" "\n" n)
  if(NOT n EQUAL count)
    message(FATAL_ERROR "${name}: expected ${count} lines, got ${n}:\n${one}")
  endif()
  execute_process(COMMAND ${CLI} check ${WORKDIR}/${name}.jsonl OUTPUT_VARIABLE checked RESULT_VARIABLE sc)
  count_of("${checked}" "solutions=1\n" u)
  if(NOT sc EQUAL 0 OR NOT u EQUAL count)
    message(FATAL_ERROR "${name}: check did not find every puzzle unique (status ${sc}):\n${checked}")
  endif()
  execute_process(COMMAND ${CLI} solve ${WORKDIR}/${name}.jsonl OUTPUT_VARIABLE solved RESULT_VARIABLE ss)
  count_of("${solved}" "\"solved\":true" t)
  if(NOT ss EQUAL 0 OR NOT t EQUAL count)
    message(FATAL_ERROR "${name}: solve did not solve every puzzle (status ${ss}):\n${solved}")
  endif()
  # The level and step count of each line, in order, as generate wrote them and as solve finds them.
  string(REGEX MATCHALL "\"level\":[0-9]+,\"steps\":[0-9]+}" carried "${one}")
  string(REGEX MATCHALL "\"difficulty\":{\"level\":[0-9]+,\"steps\":[0-9]+" found "${solved}")
  list(TRANSFORM carried REPLACE "}$" "")
  list(TRANSFORM found REPLACE "^\"difficulty\":{" "")
  list(LENGTH carried nc)
  if(NOT nc EQUAL count OR NOT carried STREQUAL found)
    message(FATAL_ERROR "${name}: levels and steps of generate\n${carried}\nare not those of solve\n${found}")
  endif()
  set(${lines_out} "${one}" PARENT_SCOPE)
  set(levels_${name} "${carried}" PARENT_SCOPE)
endfunction()

generate_and_check(every_kind 8 lines --attributes 3 --records 4 --kinds is,not,either,pair,different,less,difference,apart)
count_of("${lines}" "\"numbers\":[null,null,[1,2,3,4]]" positions)
if(NOT positions EQUAL 8)
  message(FATAL_ERROR "without a template the last attribute is numbered 1 to R:\n${lines}")
endif()

generate_and_check(some_kinds 6 lines --attributes 4 --records 4 --kinds either,less,pair)
expect_no_kinds("${lines}" "is;not;different;difference;apart" "--kinds either,less,pair")

foreach(level 1 2 3 4)
  generate_and_check(level_${level} 5 lines --attributes 3 --records 4 --difficulty ${level})
  count_of("${levels_level_${level}}" "\"level\":${level}," n)
  if(NOT n EQUAL 5)
    message(FATAL_ERROR "--difficulty ${level} gave the levels ${levels_level_${level}}")
  endif()
endforeach()

generate_and_check(no_facts 4 lines --attributes 3 --records 4 --facts 0)
expect_no_kinds("${lines}" "is;not" "--facts 0")

generate_and_check(template 5 lines --template ${DATA}/template.json --facts 0.3)
foreach(part "\"labels\":[[\"Priscilla\",\"Kurt\",\"Ana\",\"Bor\"],[\"shiraz\",\"port\",\"merlot\",\"rizling\"],[\"24 $\",\"25 $\",\"26 $\",\"27 $\"]]"
             "\"names\":[\"name\",\"wine\",\"price\"]" "\"numbers\":[null,null,[24,25,26,27]]" "\"attributes\":3,\"records\":4")
  count_of("${lines}" "${part}" n)
  if(NOT n EQUAL 5)
    message(FATAL_ERROR "the template's ${part} is not in every puzzle:\n${lines}")
  endif()
endforeach()
# A template without numbers: the kinds that need none.
generate_and_check(plain_template 3 lines --template ${DATA}/plain.json --attributes 3)
expect_no_kinds("${lines}" "less;difference;apart" "a template without numbers")

# Bad options and templates: status 2, a message, nothing on standard output.
set(bad_cases
  "--attributes;3;--records;4;--kinds;is,foo"
  "--attributes;3;--records;4;--kinds;"
  "--attributes;3;--records;4;--kinds;is,,not"
  "--attributes;3;--records;4;--difficulty;0"
  "--attributes;3;--records;4;--difficulty;6"
  "--attributes;3;--records;4;--facts;1.5"
  "--attributes;3;--records;4;--facts;-0.1"
  "--attributes;3;--records;4;--facts;x"
  "--attributes;3;--kinds;is"
  "--attributes;3;--records;4;--kinds"
  "--template;${DATA}/missing.json"
  "--template;${DATA}/with_clue.json"
  "--template;${DATA}/with_solution.json"
  "--template;${DATA}/two.json"
  "--template;${DATA}/broken.json"
  "--template;${DATA}/template.json;--records;5"
  "--template;${DATA}/plain.json;--kinds;is,less")
foreach(bad IN LISTS bad_cases)
  execute_process(COMMAND ${CLI} generate ${bad} OUTPUT_VARIABLE o ERROR_VARIABLE e RESULT_VARIABLE sb)
  if(NOT sb EQUAL 2 OR NOT o STREQUAL "" OR e STREQUAL "")
    message(FATAL_ERROR "generate ${bad}: status ${sb}, output '${o}', message '${e}'")
  endif()
endforeach()
# The broken template's message names the file and the line.
execute_process(COMMAND ${CLI} generate --template ${DATA}/broken.json ERROR_VARIABLE e)
if(NOT e MATCHES "broken.json: line 2: ")
  message(FATAL_ERROR "the message of a broken template does not name its line: ${e}")
endif()
