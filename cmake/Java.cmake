# Finds the JDK. The library takes only its headers, so the game itself runs without Java.

find_package(Java 11 REQUIRED COMPONENTS Development)
include(UseJava)
set(CMAKE_JAVA_COMPILE_FLAGS --release 11 -encoding UTF-8 -Xlint:all)

# Left to itself, FindJNI may pick another JDK than the compiler's, or miss one without a "default".
if(NOT JAVA_HOME)
  file(REAL_PATH "${Java_JAVAC_EXECUTABLE}" javac)
  cmake_path(SET JAVA_HOME NORMALIZE "${javac}/../..")
endif()
find_package(JNI REQUIRED COMPONENTS JVM)
