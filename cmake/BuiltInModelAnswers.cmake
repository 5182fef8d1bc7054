# The model answers compiled into the programs: the lab walk-throughs that
# packaging/model-answers.list names, written at configure time into one source file of the
# build tree (nothing of it is kept in the sources). The programs make each model answer from
# its walk-through at first use, the same bytes as the installed file
# share/brevik/model-answers/NAME.brevik, so that they have them wherever they are installed.
# Sets BREVIK_BUILT_IN_ANSWERS_SOURCE to the generated file.
set(answers_list ${PROJECT_SOURCE_DIR}/packaging/model-answers.list)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${answers_list})
file(STRINGS ${answers_list} answer_lines REGEX "^[^#]")
set(entries "")
foreach(answer_line ${answer_lines})
  separate_arguments(words UNIX_COMMAND "${answer_line}")
  list(POP_FRONT words name walkthrough)
  list(JOIN words " " end_before)
  set(walkthrough_path ${PROJECT_SOURCE_DIR}/tests/scripts/${walkthrough})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${walkthrough_path})
  file(READ ${walkthrough_path} text)
  string(FIND "${text}" ")brevik\"" clash)
  if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${walkthrough} holds the text )brevik\" that ends the generated string")
  endif()
  string(APPEND entries "    {\"${name}\", R\"brevik(${text})brevik\", \"${end_before}\"},\n")
endforeach()
set(BREVIK_BUILT_IN_ANSWERS_SOURCE ${CMAKE_BINARY_DIR}/generated/BuiltInModelAnswers.cpp)
file(CONFIGURE OUTPUT ${BREVIK_BUILT_IN_ANSWERS_SOURCE} CONTENT [=[
// Made by cmake/BuiltInModelAnswers.cmake from packaging/model-answers.list: do not edit.
#include "script/ModelAnswer.h"

namespace brevik {

namespace {
const ModelAnswerSource kSources[] = {
@entries@};
}  // namespace

std::span<const ModelAnswerSource> modelAnswerSources() { return kSources; }

}  // namespace brevik
]=] @ONLY)
