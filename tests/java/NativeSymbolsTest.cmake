# Driven by the java_native_symbols test (tests.cmake), as cmake -P with
# LIBRARY (libzubsdk.so) and HEADER_DIR (the javac -h headers of the API
# jar). Fails unless the Java_ symbols the library exports are exactly the
# natives the headers declare.
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND nm -D --defined-only ${LIBRARY}
  RESULT_VARIABLE status OUTPUT_VARIABLE nm_out ERROR_VARIABLE nm_err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "nm failed: ${nm_err}")
endif()
string(REGEX MATCHALL "Java_[A-Za-z0-9_]+" exported "${nm_out}")
list(REMOVE_DUPLICATES exported)
list(SORT exported)

file(GLOB headers ${HEADER_DIR}/*.h)
set(declared "")
foreach(header ${headers})
  file(READ ${header} text)
  string(REGEX MATCHALL "JNICALL Java_[A-Za-z0-9_]+" found "${text}")
  foreach(line ${found})
    string(REPLACE "JNICALL " "" name "${line}")
    list(APPEND declared ${name})
  endforeach()
endforeach()
list(REMOVE_DUPLICATES declared)
list(SORT declared)

if(NOT exported STREQUAL declared)
  set(missing ${declared})
  list(REMOVE_ITEM missing ${exported} "")
  set(extra ${exported})
  list(REMOVE_ITEM extra ${declared} "")
  string(REPLACE ";" "\n  " missing "${missing}")
  string(REPLACE ";" "\n  " extra "${extra}")
  message(FATAL_ERROR "declared but not exported:\n  ${missing}\nexported but not declared:\n  ${extra}")
endif()
list(LENGTH exported count)
message(STATUS "${count} natives, each declared and exported")
