# How the program is built, installed and described to the desktop and to Debian.
add_test(NAME package.runpath
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/package/runpath_test.sh ${CMAKE_BINARY_DIR})
set_tests_properties(package.runpath PROPERTIES TIMEOUT 60)

add_executable(load_module package/load_module.cpp)
target_link_libraries(load_module PRIVATE ${CMAKE_DL_LIBS})
add_test(NAME package.current_folder
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/package/current_folder_test.sh $<TARGET_FILE:zugpost>
            $<TARGET_FILE:zugpost_delivery_module> $<TARGET_FILE:load_module>
            ${CMAKE_CXX_COMPILER})
set_tests_properties(package.current_folder PROPERTIES TIMEOUT 60)

add_test(NAME package.metadata
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/package/metadata_test.sh ${PROJECT_SOURCE_DIR}
            ${CMAKE_BINARY_DIR} ${PROJECT_VERSION})
set_tests_properties(package.metadata PROPERTIES TIMEOUT 60)
