# cmake -DBUILD=<build folder> -DPREFIX=<folder> -P InstallIntoPrefix.cmake
#   installs the build into PREFIX, anew, and takes the write permission from everything there,
#   as a system installation is for its users.
# cmake -DPREFIX=<folder> -DREMOVE=ON -P InstallIntoPrefix.cmake
#   removes it.
if(EXISTS ${PREFIX})
  execute_process(COMMAND chmod -R u+w ${PREFIX} COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE ${PREFIX})
endif()
if(REMOVE)
  return()
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND chmod -R a-w ${PREFIX} COMMAND_ERROR_IS_FATAL ANY)
