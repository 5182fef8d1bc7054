# The model answers compiled into the programs: the lab walk-throughs of data/model-answers
# (NAME.script, one per answer), written at configure time into one source file of the build
# tree (nothing of it is kept in the sources). The programs make each model answer from its
# walk-through at first use, the same bytes as the installed file
# share/brevik/model-answers/NAME.brevik, so that they have them wherever they are installed.
# Sets BREVIK_MODEL_ANSWER_SCRIPTS to the walk-throughs (sorted by name) and
# BREVIK_BUILT_IN_ANSWERS_SOURCE to the generated file.
file(GLOB walkthroughs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/model-answers/*.script)
# By name: "static-vlan" before "static-vlan-database".
set(answer_names)
foreach(walkthrough_path ${walkthroughs})
  get_filename_component(name ${walkthrough_path} NAME_WE)
  list(APPEND answer_names ${name})
endforeach()
list(SORT answer_names)
set(BREVIK_MODEL_ANSWER_SCRIPTS)
foreach(name ${answer_names})
  list(APPEND BREVIK_MODEL_ANSWER_SCRIPTS ${PROJECT_SOURCE_DIR}/data/model-answers/${name}.script)
endforeach()
set(entries "")
foreach(walkthrough_path ${BREVIK_MODEL_ANSWER_SCRIPTS})
  get_filename_component(name ${walkthrough_path} NAME_WE)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${walkthrough_path})
  file(READ ${walkthrough_path} text)
  string(FIND "${text}" ")brevik\"" clash)
  if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${walkthrough_path} holds the text )brevik\" that ends the generated string")
  endif()
  string(APPEND entries "    {\"${name}\", R\"brevik(${text})brevik\"},\n")
endforeach()
set(BREVIK_BUILT_IN_ANSWERS_SOURCE ${CMAKE_BINARY_DIR}/generated/BuiltInModelAnswers.cpp)
file(CONFIGURE OUTPUT ${BREVIK_BUILT_IN_ANSWERS_SOURCE} CONTENT [=[
// Made by cmake/BuiltInModelAnswers.cmake from data/model-answers: do not edit.
#include "script/ModelAnswer.h"

namespace brevik {

namespace {
const ModelAnswerSource kSources[] = {
@entries@};
}  // namespace

std::span<const ModelAnswerSource> modelAnswerSources() { return kSources; }

}  // namespace brevik
]=] @ONLY)
