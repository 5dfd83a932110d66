find_package(PkgConfig REQUIRED)
find_package(GTest CONFIG REQUIRED)
pkg_check_modules(SYSTEM_LIBRARIES REQUIRED IMPORTED_TARGET
    sdl2 epoxy bullet openal sndfile yaml-0.1 zlib physfs tinygltf stb freetype2 harfbuzz fmt spdlog)

add_library(libraries INTERFACE)
target_link_libraries(libraries INTERFACE PkgConfig::SYSTEM_LIBRARIES meshoptimizer)
