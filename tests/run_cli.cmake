# Runs `logicgrid-cli check NAME.json` beside the file and compares its standard output with
# NAME.expected; NAME.status holds the expected exit status (0 otherwise) and NAME.stderr, when
# present, the expected standard error.
get_filename_component(dir ${FILE} DIRECTORY)
get_filename_component(name ${FILE} NAME_WE)
execute_process(COMMAND ${CLI} check ${name}.json WORKING_DIRECTORY ${dir}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
include(${CMAKE_CURRENT_LIST_DIR}/compare_output.cmake)
compare_output(${dir} ${name} "${out}" "${err}" "${status}" "")
