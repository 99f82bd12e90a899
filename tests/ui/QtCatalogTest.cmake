# Qt's own dialogs in every language; the print dialogs need Qt's print support.
find_package(Qt6 REQUIRED COMPONENTS PrintSupport)
target_sources(tests_ui PRIVATE ${CMAKE_CURRENT_LIST_DIR}/QtDialogTexts.cpp ${CMAKE_CURRENT_LIST_DIR}/QtDialogTexts.h
    ${CMAKE_CURRENT_LIST_DIR}/QtCatalogTest.cpp)
target_link_libraries(tests_ui PRIVATE Qt6::PrintSupport)
