# GoogleTest is built from its sources, so that it matches each preset's compiler and sanitizer.
find_path(GOOGLETEST_SOURCE_DIR googletest/src/gtest-all.cc
  PATHS /usr/src/googletest
  DOC "The top folder of GoogleTest's sources"
  NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(BUILD_GMOCK OFF)
set(INSTALL_GTEST OFF)
set(CMAKE_POLICY_DEFAULT_CMP0077 NEW) # Lets the two settings above override its options.
add_subdirectory("${GOOGLETEST_SOURCE_DIR}" googletest EXCLUDE_FROM_ALL)
