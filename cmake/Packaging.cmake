# Manual pages, AppStream metainfo and the Debian package.
#
#   cmake --install build                  # under CMAKE_INSTALL_PREFIX
#   (cd build && cpack -G DEB)             # quorvel_<version>_<arch>.deb
#
# The package installs under /usr; its dependencies are the shared
# libraries the programs link, found by dpkg-shlibdeps.

# The manual pages, compressed as Debian installs them (-n: no time stamp,
# so the same page gives the same file).
set(QV_MAN_PAGES quorvel quorvel-keys)
set(QV_MAN_OUTPUTS "")
foreach(page IN LISTS QV_MAN_PAGES)
  set(source ${PROJECT_SOURCE_DIR}/packaging/${page}.1)
  set(output ${CMAKE_BINARY_DIR}/packaging/${page}.1.gz)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
    COMMAND gzip -9 -n -c ${source} > ${output}
    DEPENDS ${source} VERBATIM)
  list(APPEND QV_MAN_OUTPUTS ${output})
endforeach()
add_custom_target(manpages ALL DEPENDS ${QV_MAN_OUTPUTS})
install(FILES ${QV_MAN_OUTPUTS} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES packaging/org.quorvel.Quorvel.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Quorvel developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "RPN scientific calculator with 58-digit decimal arithmetic")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"RPN scientific calculator with 58-digit decimal arithmetic
 Quorvel works in Reverse Polish Notation on a four-level stack and computes
 in decimal floating point with a 58-digit mantissa, showing 56 correctly
 rounded digits, in a skinned 800 x 600 window. Its keys cover arithmetic,
 powers and roots, logarithms, circular and hyperbolic functions, factorials,
 gamma and Fibonacci numbers, polar conversion, sixteen memory registers and
 a journal file.
 .
 quorvel-keys runs the same calculator without a window on a script of keys.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
