# The Windows build's modules carry the names the host looks for (no "lib" prefix), and the
# compiler's C++ runtime DLLs lie beside them, so that the build tree runs as it is. All modules
# share the one runtime: C++ objects and exceptions cross their boundaries.
set_target_properties(GVRPBE15StdLibCOM vantor_win32 GVRQXPB15250201 PROPERTIES PREFIX "")

execute_process(
  COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
  OUTPUT_VARIABLE VANTOR_LIBSTDCXX_DLL OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT IS_ABSOLUTE "${VANTOR_LIBSTDCXX_DLL}" OR NOT EXISTS "${VANTOR_LIBSTDCXX_DLL}")
  message(FATAL_ERROR "the compiler's libstdc++-6.dll was not found")
endif()
get_filename_component(VANTOR_RUNTIME_DIR "${VANTOR_LIBSTDCXX_DLL}" DIRECTORY)
file(GLOB VANTOR_RUNTIME_DLLS "${VANTOR_RUNTIME_DIR}/libstdc++-6.dll" "${VANTOR_RUNTIME_DIR}/libgcc_s_*.dll")
file(COPY ${VANTOR_RUNTIME_DLLS} DESTINATION ${CMAKE_BINARY_DIR})
