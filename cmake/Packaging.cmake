# Manual pages, AppStream metainfo, icons, documentation and the Debian
# package.
#
#   cmake --install build                  # under CMAKE_INSTALL_PREFIX
#   (cd build && cpack -G DEB)             # three packages:
#     quorvel_<version>_<arch>.deb                  the programs (component quorvel)
#     libquorvel-engine0_<version>_<arch>.deb       the shared engine (engine)
#     libquorvel-engine-dev_<version>_<arch>.deb    header, CMake and pkg-config
#                                                   files, Python module (engine-dev)
#
# The packages install under /usr; their dependencies are the shared
# libraries the programs link, found by dpkg-shlibdeps. The programs link
# the engine statically and do not depend on libquorvel-engine0.

# Who maintains the package and takes bug reports: the package's Maintainer
# field, the changelog, the copyright file's contact, the manual pages and
# quorvel --help all name this one address.
set(QV_MAINTAINER "Quorvel maintainers <maintainers@quorvel.org>" CACHE STRING
    "Maintainer and bug-report address, as \"Name <address>\"")
if(NOT QV_MAINTAINER MATCHES "^[^<>]+ <([^<> ]+@[^<> ]+)>$")
  message(FATAL_ERROR "QV_MAINTAINER must read \"Name <address>\", not \"${QV_MAINTAINER}\"")
endif()
set(QV_BUG_ADDRESS ${CMAKE_MATCH_1})
target_compile_definitions(quorvel PRIVATE QV_BUG_ADDRESS="${QV_BUG_ADDRESS}")

set(QV_PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)
set(QV_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/quorvel)

# The manual pages with the bug address filled in, compressed as Debian
# installs them (-n: no time stamp, so the same page gives the same file).
# build/packaging/<page>.1 is the page as installed (man -l reads it).
set(QV_COMPRESSED "")
foreach(page IN ITEMS quorvel quorvel-keys)
  configure_file(packaging/${page}.1 ${QV_PACKAGING_OUT}/${page}.1 @ONLY)
  list(APPEND QV_COMPRESSED ${page}.1)
endforeach()
configure_file(packaging/changelog.in ${QV_PACKAGING_OUT}/changelog @ONLY)
configure_file(packaging/copyright.in ${QV_PACKAGING_OUT}/copyright @ONLY)
list(APPEND QV_COMPRESSED changelog)
set(QV_GZ_OUTPUTS "")
foreach(file IN LISTS QV_COMPRESSED)
  set(output ${QV_PACKAGING_OUT}/${file}.gz)
  add_custom_command(OUTPUT ${output}
    COMMAND gzip -9 -n -c ${QV_PACKAGING_OUT}/${file} > ${output}
    DEPENDS ${QV_PACKAGING_OUT}/${file} VERBATIM)
  list(APPEND QV_GZ_OUTPUTS ${output})
endforeach()
add_custom_target(packaging_files ALL DEPENDS ${QV_GZ_OUTPUTS})

install(FILES ${QV_PACKAGING_OUT}/quorvel.1.gz ${QV_PACKAGING_OUT}/quorvel-keys.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT quorvel)
install(FILES ${QV_PACKAGING_OUT}/changelog.gz ${QV_PACKAGING_OUT}/copyright
        DESTINATION ${QV_DOC_DIR} COMPONENT quorvel)
install(FILES packaging/org.quorvel.Quorvel.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo COMPONENT quorvel)
# The icon in the hicolor theme: 64 pixels is the window's own, the others
# are drawn at their size by tools/skin.
install(FILES assets/skin/qv_icon.png
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/64x64/apps RENAME quorvel.png
        COMPONENT quorvel)
foreach(size IN ITEMS 48 128 256)
  install(FILES packaging/icons/quorvel-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/${size}x${size}/apps
          RENAME quorvel.png COMPONENT quorvel)
endforeach()

# A stripped install (cpack, cmake --install --strip) also drops the
# compiler's .comment section, which nothing reads at run time.
if(CMAKE_OBJCOPY)
  set(QV_OBJCOPY ${CMAKE_OBJCOPY})
else()
  find_program(QV_OBJCOPY objcopy REQUIRED)
endif()
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(program quorvel quorvel-keys)
      execute_process(COMMAND \"${QV_OBJCOPY}\" --remove-section=.comment
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/\${program}\"
        COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()" COMPONENT quorvel)

# ---------------------------------------------------------------------------
# The engine library's two packages
# ---------------------------------------------------------------------------
# Each package carries its own copyright file and changelog; the runtime
# package registers the library through dpkg's ldconfig trigger (no
# maintainer scripts) and ships the symbols and shlibs files that let other
# packages depend on it by version.
# Builds without the shared library (sanitizers, QV_ENGINE_SHARED=OFF)
# package the programs alone.
if(TARGET quorvel_engine)
  get_target_property(QV_ENGINE_SOVERSION quorvel_engine SOVERSION)
  set(QV_ENGINE_DEB_OUT ${QV_PACKAGING_OUT}/libquorvel-engine0)
  configure_file(packaging/copyright-engine.in ${QV_PACKAGING_OUT}/copyright-engine @ONLY)
  file(READ packaging/libquorvel-engine0.symbols qv_symbols)
  file(WRITE ${QV_ENGINE_DEB_OUT}/symbols "${qv_symbols}")
  file(WRITE ${QV_ENGINE_DEB_OUT}/shlibs
       "libquorvel-engine ${QV_ENGINE_SOVERSION} libquorvel-engine0 (>= ${PROJECT_VERSION})\n")
  file(WRITE ${QV_ENGINE_DEB_OUT}/triggers "activate-noawait ldconfig\n")
  foreach(package libquorvel-engine0 libquorvel-engine-dev)
    if(package STREQUAL "libquorvel-engine0")
      set(component engine)
    else()
      set(component engine-dev)
    endif()
    install(FILES ${QV_PACKAGING_OUT}/changelog.gz
            DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${package} COMPONENT ${component})
    install(FILES ${QV_PACKAGING_OUT}/copyright-engine
            DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${package} RENAME copyright
            COMPONENT ${component})
  endforeach()
  # The stripped library keeps no .comment section either.
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${QV_OBJCOPY}\" --remove-section=.comment
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${QV_ENGINE_LIBDIR}/$<TARGET_FILE_NAME:quorvel_engine>\"
        COMMAND_ERROR_IS_FATAL ANY)
    endif()" COMPONENT engine)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${QV_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${QV_MAINTAINER})
# Each package's description: its first line is the synopsis, the rest the
# extended description, which CPack indents by one space, an empty line
# becoming " .". (No CPACK_PACKAGE_DESCRIPTION_SUMMARY: CPack would put that
# one synopsis above all three packages' descriptions.)
set(CPACK_DEBIAN_QUORVEL_DESCRIPTION
"RPN scientific calculator with 58-digit decimal arithmetic
Quorvel works in Reverse Polish Notation on a four-level stack and computes
in decimal floating point with a 58-digit mantissa, showing 56 correctly
rounded digits, in a skinned 800 x 600 window. Its keys cover arithmetic,
powers and roots, logarithms, circular and hyperbolic functions, factorials,
gamma and Fibonacci numbers, polar conversion, sixteen memory registers and
a journal file.

quorvel-keys runs the same calculator without a window on a script of keys.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# One package per component.
set(CPACK_DEB_COMPONENT_INSTALL ON)
if(TARGET quorvel_engine)
  set(CPACK_COMPONENTS_ALL quorvel engine engine-dev)
else()
  set(CPACK_COMPONENTS_ALL quorvel)
endif()
set(CPACK_DEBIAN_QUORVEL_PACKAGE_NAME quorvel)
set(CPACK_DEBIAN_QUORVEL_PACKAGE_SECTION math)

set(CPACK_DEBIAN_ENGINE_PACKAGE_NAME libquorvel-engine0)
set(CPACK_DEBIAN_ENGINE_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_ENGINE_PACKAGE_SHLIBDEPS OFF)  # see cmake/EngineDepends.cmake.in
if(TARGET quorvel_engine)
  get_target_property(qv_engine_dir quorvel_engine BINARY_DIR)
  set(QV_ENGINE_LIBRARY_FILE ${qv_engine_dir}/libquorvel-engine.so.${PROJECT_VERSION})
  configure_file(cmake/EngineDepends.cmake.in ${QV_PACKAGING_OUT}/EngineDepends.cmake @ONLY)
  set(CPACK_PROJECT_CONFIG_FILE ${QV_PACKAGING_OUT}/EngineDepends.cmake)
endif()
set(CPACK_DEBIAN_ENGINE_PACKAGE_CONTROL_EXTRA
    ${QV_ENGINE_DEB_OUT}/shlibs ${QV_ENGINE_DEB_OUT}/symbols ${QV_ENGINE_DEB_OUT}/triggers)
set(CPACK_DEBIAN_ENGINE_DESCRIPTION
"58-digit decimal floating-point library (shared library)
The Quorvel engine computes in decimal floating point with 58 significant
digits and exponents from -9999 to +9999: arithmetic, square root,
logarithms and exponentials, powers, circular and hyperbolic functions and
their inverses, and the logarithm of the gamma function, checked against
MPFR. It is reentrant, allocates no memory and does no I/O.

This package contains the shared library.")

set(CPACK_DEBIAN_ENGINE-DEV_PACKAGE_NAME libquorvel-engine-dev)
set(CPACK_DEBIAN_ENGINE-DEV_PACKAGE_SECTION libdevel)
# python3: the package carries the Python module quorvel_engine.
set(CPACK_DEBIAN_ENGINE-DEV_PACKAGE_DEPENDS "libquorvel-engine0 (= ${PROJECT_VERSION}), python3:any")
set(CPACK_DEBIAN_ENGINE-DEV_DESCRIPTION
"58-digit decimal floating-point library (development files)
The Quorvel engine computes in decimal floating point with 58 significant
digits and exponents from -9999 to +9999: arithmetic, square root,
logarithms and exponentials, powers, circular and hyperbolic functions and
their inverses, and the logarithm of the gamma function, checked against
MPFR. It is reentrant, allocates no memory and does no I/O.

This package contains the C and C++ header, the CMake package
(find_package(QuorvelEngine)), the pkg-config file quorvel-engine, and the
Python module quorvel_engine.")
include(CPack)
