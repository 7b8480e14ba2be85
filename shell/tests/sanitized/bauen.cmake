# Configures and builds the host's core and its tests with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer, with the libFuzzer targets, in a build tree of their own.
#   cmake -DQUELLE=<source> -DZIEL=<builddir> -DCXX=<clang++> -P bauen.cmake
foreach(variable QUELLE ZIEL CXX)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "bauen.cmake needs -D${variable}=...")
  endif()
endforeach()
cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${QUELLE} -B ${ZIEL} -DCMAKE_CXX_COMPILER=${CXX}
          -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKLACKERLO_NUR_KERN=ON -DKLACKERLO_SANITIZE=ON
  RESULT_VARIABLE configured)
if(NOT configured EQUAL 0)
  message(FATAL_ERROR "configuring the sanitized build failed")
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} --build ${ZIEL} -j ${cores}
  RESULT_VARIABLE built)
if(NOT built EQUAL 0)
  message(FATAL_ERROR "building the sanitized build failed")
endif()
