# Runs `logicgrid-cli check NAME.json` beside the file and compares its standard output with
# NAME.expected; NAME.status holds the expected exit status (0 otherwise) and NAME.stderr, when
# present, the expected standard error.
get_filename_component(dir ${FILE} DIRECTORY)
get_filename_component(name ${FILE} NAME_WE)
execute_process(COMMAND ${CLI} check ${name}.json WORKING_DIRECTORY ${dir}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
set(expected_status 0)
if(EXISTS ${dir}/${name}.status)
  file(STRINGS ${dir}/${name}.status expected_status LIMIT_COUNT 1)
endif()
file(READ ${dir}/${name}.expected expected)
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "output differs from ${name}.expected:\n${out}\nstderr:\n${err}")
endif()
if(NOT status STREQUAL expected_status)
  message(FATAL_ERROR "exit status ${status}, expected ${expected_status}; stderr:\n${err}")
endif()
if(EXISTS ${dir}/${name}.stderr)
  file(READ ${dir}/${name}.stderr expected_err)
  if(NOT err STREQUAL expected_err)
    message(FATAL_ERROR "stderr differs from ${name}.stderr:\n${err}")
  endif()
endif()
