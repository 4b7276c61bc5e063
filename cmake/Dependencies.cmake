# Every outside library. Their Debian packages are listed in scripts/packages.txt.

find_package(Threads REQUIRED)
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Qml Quick Sensors ShaderTools Svg DBus Test)
find_package(OpenCV 4.6 REQUIRED COMPONENTS
             core imgproc imgcodecs videoio video features2d calib3d objdetect dnn ml)
find_package(SQLite3 REQUIRED)
find_package(TBB REQUIRED)
find_package(pugixml REQUIRED)
find_package(Freetype REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(OpenAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(SndFile REQUIRED IMPORTED_TARGET sndfile)
pkg_check_modules(Mosquitto REQUIRED IMPORTED_TARGET libmosquitto)
pkg_check_modules(SpeechDispatcher REQUIRED IMPORTED_TARGET speech-dispatcher)
