# The throwaway PostgreSQL server of the server tests, also used by the
# benchmarks, which may be built without the tests.
if(NOT TARGET nocturnix_throwawaypostgres)
    add_library(nocturnix_throwawaypostgres STATIC
        ${CMAKE_CURRENT_LIST_DIR}/throwawaypostgres.cpp ${CMAKE_CURRENT_LIST_DIR}/throwawaypostgres.h)
    target_include_directories(nocturnix_throwawaypostgres PUBLIC ${CMAKE_CURRENT_LIST_DIR})
    target_link_libraries(nocturnix_throwawaypostgres PUBLIC Qt5::Core Qt5::Sql nocturnix_storage PRIVATE Qt5::Network)
endif()
