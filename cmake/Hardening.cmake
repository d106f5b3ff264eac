# Debian's hardening flags for everything built here, as dpkg-buildflags
# gives them with every hardening feature on: stack protector, fortified libc
# calls (_FORTIFY_SOURCE), format checks, read-only relocations bound at
# start (relro, now). The build type's own flags still follow them, so -O
# stays the build type's.
#
# Off for the sanitizer, fuzz and cross builds (fortified calls hide memory
# errors from the sanitizers; dpkg-buildflags speaks for the build machine),
# and where dpkg-buildflags is missing.

option(QV_HARDENING "Build with Debian's hardening flags (dpkg-buildflags)" ON)

if(QV_HARDENING AND NOT (QV_SANITIZE OR QV_SANITIZE_THREAD OR QV_FUZZ OR CMAKE_CROSSCOMPILING))
  find_program(QV_DPKG_BUILDFLAGS dpkg-buildflags)
  if(QV_DPKG_BUILDFLAGS)
    foreach(kind CPPFLAGS CFLAGS CXXFLAGS LDFLAGS)
      execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                ${QV_DPKG_BUILDFLAGS} --get ${kind}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE QV_DEB_${kind} OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
    string(APPEND CMAKE_C_FLAGS " ${QV_DEB_CPPFLAGS} ${QV_DEB_CFLAGS}")
    string(APPEND CMAKE_CXX_FLAGS " ${QV_DEB_CPPFLAGS} ${QV_DEB_CXXFLAGS}")
    string(APPEND CMAKE_EXE_LINKER_FLAGS " ${QV_DEB_LDFLAGS}")
    string(APPEND CMAKE_SHARED_LINKER_FLAGS " ${QV_DEB_LDFLAGS}")
  else()
    message(STATUS "dpkg-buildflags not found: building without Debian's hardening flags")
  endif()
endif()
