# Most of what compiling one of our files costs is the same for every file: loading the
# precompiled headers and writing the debug information of each Qt type it uses. Compiled in
# batches, a library's files pay that once a batch (the QML module's files in a quarter of the
# time). A file stays out of the batches (SKIP_UNITY_BUILD_INCLUSION) when its coroutines keep
# values of its own local types, which GCC warns about in a file that another includes, or when
# its local names clash with another's.
option(VELTORA_UNITY_BUILD "Compile the libraries' files in batches" ON)

# Compiles `target`'s files `size` at a time.
function(veltora_unity_build target size)
  if(VELTORA_UNITY_BUILD)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${size})
  endif()
endfunction()
