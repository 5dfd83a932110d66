enable_testing()
include(GoogleTest)

gtest_discover_tests(vantrel-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)

add_test(NAME content.check COMMAND vantrel-bake check)

file(GLOB_RECURSE scripts CONFIGURE_DEPENDS tests/play/*.play)
foreach(script ${scripts})
    get_filename_component(name ${script} NAME_WE)
    add_test(NAME play.${name} COMMAND vantrel-playtest ${script} --out ${CMAKE_BINARY_DIR}/pictures/${name})
endforeach()

# These start the built programs as a user would. Each gets the folder that holds them.
file(GLOB scripts CONFIGURE_DEPENDS tests/programs/*.sh)
foreach(script ${scripts})
    get_filename_component(name ${script} NAME_WE)
    add_test(NAME programs.${name} COMMAND bash ${script} ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
endforeach()
