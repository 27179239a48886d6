# libFuzzer build: every library is compiled with coverage instrumentation,
# AddressSanitizer and UndefinedBehaviorSanitizer, and the targets of fuzz/
# link libFuzzer's main. Needs clang; fuzz/run.sh sets this up.
option(VESK_FUZZ "Build the libFuzzer targets of fuzz/ (clang only)" OFF)
if(VESK_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "VESK_FUZZ needs clang (configure with -DCMAKE_CXX_COMPILER=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
