# Runs one scenario script through the driver in a fresh work folder and compares its standard
# output with NAME.expected beside the script. NAME.status, when present, holds the expected exit
# status (0 otherwise); NAME.stderr, when present, the expected standard error.
get_filename_component(dir ${SCRIPT} DIRECTORY)
get_filename_component(name ${SCRIPT} NAME_WE)
file(REMOVE_RECURSE ${WORKDIR})
file(MAKE_DIRECTORY ${WORKDIR})
execute_process(COMMAND ${DRIVER} ${SCRIPT} WORKING_DIRECTORY ${WORKDIR}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
include(${CMAKE_CURRENT_LIST_DIR}/compare_output.cmake)
compare_output(${dir} ${name} "${out}" "${err}" "${status}" "${WORKDIR}/actual.txt")
