# The layering of the source folders: each top-level folder names the folders
# (or single files) of the project it may include besides its own, and the
# Qt-free folders include no Qt header.  Run with -DROOT=<source folder>;
# fails with every offending file and line.
#
# The lists follow the libraries' dependencies (a folder may include what it
# links against), narrowed to the arrows the architecture draws.  An include
# is resolved as the compiler does: beside the including file, then from the
# source folder, and for the folders that have tests/ on their include path
# from there; an include that names no file of the project is not ours.

cmake_minimum_required(VERSION 3.25)

set(_folders platform/core platform/qt model views codegen javaapp res dialogs workbench app tools bench fuzz tests)

set(_uses_platform/core "")
set(_uses_platform/qt   platform/core/)
set(_uses_model         platform/core/)
set(_uses_views         model/ platform/core/)
set(_uses_codegen       model/ platform/core/)
set(_uses_javaapp       codegen/ model/ platform/core/)
set(_uses_res           model/ platform/qt/ platform/core/)
set(_uses_dialogs       views/ codegen/ javaapp/ res/ model/ platform/qt/ platform/core/)
set(_uses_workbench     dialogs/ views/ codegen/ javaapp/ res/ model/ platform/qt/ platform/core/)
set(_uses_app           workbench/ dialogs/ res/ platform/qt/ platform/core/)
# Plain programs of their own, built without any Kavor library.
set(_uses_tools         "")
# The benchmark and the fuzz checks show views in the tests' fake window.
set(_uses_bench         workbench/ dialogs/ views/ codegen/ javaapp/ res/ model/ platform/qt/ platform/core/
                        tests/support/FakeViewWindow.h)
set(_uses_fuzz          workbench/ dialogs/ views/ codegen/ javaapp/ res/ model/ platform/qt/ platform/core/
                        tests/support/FakeViewWindow.h)
set(_uses_tests         fuzz/ workbench/ dialogs/ views/ codegen/ javaapp/ res/ model/ platform/qt/ platform/core/)

set(_qt_free platform/core model views codegen javaapp)
set(_tests_on_path bench fuzz tests)

set(_bad "")
foreach(_folder ${_folders})
  file(GLOB_RECURSE _files ${ROOT}/${_folder}/*.h ${ROOT}/${_folder}/*.hpp ${ROOT}/${_folder}/*.cpp)
  set(_allowed ${_folder}/ ${_uses_${_folder}})
  set(_search ${ROOT})
  if(_folder IN_LIST _tests_on_path)
    list(APPEND _search ${ROOT}/tests)
  endif()
  foreach(_f ${_files})
    file(RELATIVE_PATH _fname ${ROOT} ${_f})
    file(STRINGS ${_f} _lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    if(_folder IN_LIST _qt_free)
      foreach(_line ${_lines})
        if(_line MATCHES "^[ \t]*#[ \t]*include[ \t]*[<\"](Q[A-Za-z]+|Qt[A-Za-z]+/)")
          list(APPEND _bad "${_fname}: ${_line}  (Qt in Qt-free code)")
        endif()
      endforeach()
    endif()
    get_filename_component(_here ${_f} DIRECTORY)
    foreach(_line ${_lines})
      if(NOT _line MATCHES "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"]")
        continue()
      endif()
      set(_inc ${CMAKE_MATCH_1})
      set(_target "")
      foreach(_base ${_here} ${_search})
        if(EXISTS ${_base}/${_inc} AND NOT IS_DIRECTORY ${_base}/${_inc})
          cmake_path(SET _target NORMALIZE ${_base}/${_inc})
          break()
        endif()
      endforeach()
      if(NOT _target)
        continue()
      endif()
      file(RELATIVE_PATH _rel ${ROOT} ${_target})
      if(_rel MATCHES "^\\.\\./")
        continue()
      endif()
      set(_ok FALSE)
      foreach(_prefix ${_allowed})
        string(FIND "${_rel}" "${_prefix}" _at)
        if(_at EQUAL 0)
          set(_ok TRUE)
          break()
        endif()
      endforeach()
      if(NOT _ok)
        list(APPEND _bad "${_fname}: ${_line}  (${_folder} may not use ${_rel})")
      endif()
    endforeach()
  endforeach()
endforeach()

if(_bad)
  # One offence a line, unwrapped, so that each can be found by its text.
  string(REPLACE ";" "\n" _msg "${_bad}")
  message(NOTICE "${_msg}")
  list(LENGTH _bad _count)
  message(FATAL_ERROR "${_count} include(s) against the layering")
endif()
message(STATUS "every include follows the layering")
