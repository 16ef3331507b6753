# libFuzzer targets (clang): the number text, the save loader, the
# slot-names reader, the sound-file reader, typed or pasted text, the UTF-8
# decoder and the settings file, each over the few files it needs.
set(FUZZ_SANITIZERS -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=undefined,float-cast-overflow)
add_library(fumac_files_pure STATIC
  platform/number_text.cpp platform/decimal_chars.cpp platform/cp1250.cpp platform/utf8.cpp platform/text_files.cpp
  platform/text.cpp state/save_file.cpp state/saved_text.cpp state/game_state.cpp state/variable_table.cpp
  state/variables.cpp state/slot_names_file.cpp
  platform/control.cpp platform/text_input.cpp platform/input.cpp platform/after_event.cpp
  platform/keyboard.cpp platform/screen_order.cpp platform/mnemonics.cpp platform/hit_test.cpp
  platform/accessible.cpp platform/timer_scheduler.cpp)
target_include_directories(fumac_files_pure PUBLIC ${CMAKE_SOURCE_DIR})
target_compile_options(fumac_files_pure PRIVATE -fsanitize=fuzzer-no-link ${FUZZ_SANITIZERS})
find_package(PkgConfig REQUIRED)
pkg_check_modules(SNDFILE REQUIRED IMPORTED_TARGET sndfile)
add_library(fumac_sound_pure STATIC platform/qt/sound_module/sndfile_decoder.cpp)
target_include_directories(fumac_sound_pure PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(fumac_sound_pure PUBLIC PkgConfig::SNDFILE)
target_compile_options(fumac_sound_pure PRIVATE -fsanitize=fuzzer-no-link ${FUZZ_SANITIZERS})
foreach(name number_text save_file slot_names sound_file typed_text utf8)
  add_executable(fuzz_${name} tests/fuzz/${name}_fuzz.cpp)
  target_compile_options(fuzz_${name} PRIVATE -fsanitize=fuzzer ${FUZZ_SANITIZERS})
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer ${FUZZ_SANITIZERS})
  target_link_libraries(fuzz_${name} PRIVATE fumac_files_pure fumac_sound_pure)
endforeach()
# The settings file's reader and writer, over Qt's core library.
find_package(Qt6 REQUIRED COMPONENTS Core)
add_executable(fuzz_settings tests/fuzz/settings_fuzz.cpp platform/qt/qt_settings.cpp)
target_include_directories(fuzz_settings PRIVATE ${CMAKE_SOURCE_DIR})
target_compile_options(fuzz_settings PRIVATE -fsanitize=fuzzer ${FUZZ_SANITIZERS})
target_link_options(fuzz_settings PRIVATE -fsanitize=fuzzer ${FUZZ_SANITIZERS})
target_link_libraries(fuzz_settings PRIVATE Qt6::Core)
