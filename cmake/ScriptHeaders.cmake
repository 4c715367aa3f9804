include_guard(GLOBAL)
# busline_script_header(SCRIPT KEY OUT): the value of an automation script's "# KEY: VALUE" line
# in OUT, split as a command line; empty when the script has no such line.
function(busline_script_header script key out)
  file(STRINGS ${script} line REGEX "^# ${key}: ")
  set(value "")
  if(line)
    string(REGEX REPLACE "^# ${key}: " "" value "${line}")
    separate_arguments(value)
  endif()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()
