# Translations: every translations/*.ts (one set per area, quillon_<area>_<lang>.ts) is
# compiled to a .qm and embedded in the desktop program under the resource prefix /i18n.
# Without .ts files nothing is built and the program speaks its source language.
file(GLOB QUILLON_TS_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/*.ts)
if(QUILLON_TS_FILES)
  find_package(Qt6 REQUIRED COMPONENTS LinguistTools)
  qt_add_lrelease(quillon_gui TS_FILES ${QUILLON_TS_FILES} QM_FILES_OUTPUT_VARIABLE quillon_qm_files
    NO_GLOBAL_TARGET OPTIONS -silent)
  qt_add_resources(quillon_gui quillon_translations PREFIX /i18n BASE ${CMAKE_CURRENT_BINARY_DIR}
    FILES ${quillon_qm_files})
endif()
