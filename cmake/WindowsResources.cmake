# What Windows shows of a program besides its window: the icon (drawn by vorblex-icon, the same
# as the desktop's), the version in the file's properties, and the manifest that makes the
# window per-monitor DPI aware, so that Windows never blurs it by scaling.

execute_process(COMMAND git describe --tags --always --dirty
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  OUTPUT_VARIABLE VORBLEX_BUILD_VERSION OUTPUT_STRIP_TRAILING_WHITESPACE
  RESULT_VARIABLE VORBLEX_DESCRIBE_STATUS ERROR_QUIET)
if(NOT VORBLEX_DESCRIBE_STATUS EQUAL 0 OR VORBLEX_BUILD_VERSION STREQUAL "")
  set(VORBLEX_BUILD_VERSION "unknown")
endif()

set(VORBLEX_RESOURCE_DIR ${CMAKE_BINARY_DIR}/resources)
set(VORBLEX_ICON_FILE ${VORBLEX_RESOURCE_DIR}/vorblex.ico)
set(VORBLEX_ICON_SIZES 16 32 48 256)
if(VORBLEX_NATIVE_ICON_TOOL)
  set(VORBLEX_HAS_ICON 1)
  set(VORBLEX_ICON_PNGS)
  foreach(size ${VORBLEX_ICON_SIZES})
    list(APPEND VORBLEX_ICON_PNGS ${VORBLEX_RESOURCE_DIR}/icons/${size}/vorblex.png)
  endforeach()
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  add_custom_command(OUTPUT ${VORBLEX_ICON_FILE}
    COMMAND ${VORBLEX_NATIVE_ICON_TOOL} ${VORBLEX_RESOURCE_DIR}/icons ${VORBLEX_ICON_SIZES}
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/icon/pack_ico.py ${VORBLEX_ICON_FILE}
      ${VORBLEX_ICON_PNGS}
    DEPENDS ${VORBLEX_NATIVE_ICON_TOOL} ${CMAKE_SOURCE_DIR}/tools/icon/pack_ico.py
    COMMENT "Drawing the Windows icon")
else()
  message(WARNING "VORBLEX_NATIVE_ICON_TOOL is not set: the Windows programs get no icon")
  set(VORBLEX_HAS_ICON 0)
endif()

configure_file(src/platform/win32/resources/Vorblex.rc.in ${VORBLEX_RESOURCE_DIR}/Vorblex.rc
  @ONLY)
configure_file(src/platform/win32/resources/vorblex.manifest
  ${VORBLEX_RESOURCE_DIR}/vorblex.manifest COPYONLY)
set(VORBLEX_WINDOWS_RESOURCES ${VORBLEX_RESOURCE_DIR}/Vorblex.rc)
if(VORBLEX_HAS_ICON)
  set_source_files_properties(${VORBLEX_RESOURCE_DIR}/Vorblex.rc PROPERTIES
    OBJECT_DEPENDS ${VORBLEX_ICON_FILE})
endif()
