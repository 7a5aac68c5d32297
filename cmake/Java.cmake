# Finds a JDK, if there is one. Only the Java bridge and the Java host need it: without one the
# library is built without the bridge, and the desktop game is the same.
#
# To insist on the bridge, as the tests do, configure with -DCMAKE_REQUIRE_FIND_PACKAGE_Java=ON
# -DCMAKE_REQUIRE_FIND_PACKAGE_JNI=ON; to leave it out, use CMAKE_DISABLE_FIND_PACKAGE_ instead.

find_package(Java 11 COMPONENTS Development)
if(Java_FOUND)
  include(UseJava)
  set(CMAKE_JAVA_COMPILE_FLAGS --release 11 -encoding UTF-8 -Xlint:all)

  # Left to itself, FindJNI may pick another JDK than the compiler's, or miss one without a
  # "default".
  if(NOT JAVA_HOME)
    file(REAL_PATH "${Java_JAVAC_EXECUTABLE}" javac)
    cmake_path(SET JAVA_HOME NORMALIZE "${javac}/../..")
  endif()
  find_package(JNI COMPONENTS JVM)
endif()

if(Java_FOUND AND JNI_FOUND)
  set(GLIMMERWICK_JAVA ON)
else()
  set(GLIMMERWICK_JAVA OFF)
endif()
