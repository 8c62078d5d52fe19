# Fails when a catalogue is out of date with the sources or not finished: lupdate is run, with
# the options of the numbrella_lupdate target, into a copy of each translations/*.ts, and the copy
# must come out unchanged; no message may be unfinished, and none may be left over from texts the
# sources no longer have.
# cmake -DLUPDATE=... -DROOT=<source dir> -DWORK=<scratch dir> -DPROJECT_IN=<the .lupdate project
#       description qt_add_translations wrote> -DGENERATOR=<Qt's GenerateLUpdateProject.cmake>
#       -P check_translations.cmake
file(GLOB _ts ${ROOT}/translations/numbrella_*.ts)
if(NOT _ts)
  message(FATAL_ERROR "no catalogue in ${ROOT}/translations")
endif()
set(_failed "")
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
# The sources and include paths exactly as the numbrella_lupdate target gives them to lupdate.
execute_process(COMMAND ${CMAKE_COMMAND} -DIN_FILE=${PROJECT_IN} -DOUT_FILE=${WORK}/project.json -P ${GENERATOR}
                RESULT_VARIABLE _rc)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "could not describe the sources for lupdate")
endif()
foreach(_f IN LISTS _ts)
  get_filename_component(_n ${_f} NAME)
  file(COPY_FILE ${_f} ${WORK}/${_n})
  execute_process(COMMAND ${LUPDATE} -project ${WORK}/project.json -locations none -no-obsolete
                          -source-language en -ts ${WORK}/${_n}
                  WORKING_DIRECTORY ${ROOT} RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${_n}: ${_out}${_err}")
  endif()
  file(READ ${_f} _before)
  file(READ ${WORK}/${_n} _after)
  if(NOT _before STREQUAL _after)
    string(APPEND _failed "${_n} is out of date with the sources; run `cmake --build build --target numbrella_lupdate` and translate what is new.\n")
  endif()
  string(REGEX MATCHALL "type=\"(unfinished|vanished|obsolete)\"" _open "${_after}")
  list(LENGTH _open _count)
  if(_count GREATER 0)
    string(APPEND _failed "${_n} has ${_count} unfinished or left-over messages (type=\"unfinished\").\n")
  endif()
endforeach()
if(_failed)
  message(FATAL_ERROR "${_failed}")
endif()
