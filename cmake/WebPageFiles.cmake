# Puts the linked page into the folder that is served: the program's two files named by their
# content, so that a page can never load the files of two versions together, the service
# worker naming this version and every file of it, and the files the page loads beside them.
# Run with -DSOURCE_DIR=... -DLINK_DIR=... -DPAGE_DIR=...
set(page_sources "${SOURCE_DIR}/src/kits/web/page")

function(content_name file extension out)
  file(SHA256 "${file}" sum)
  string(SUBSTRING "${sum}" 0 16 short)
  set(${out} "vorblex-${short}.${extension}" PARENT_SCOPE)
endfunction()

function(replace_once text from to out)
  string(FIND "${text}" "${from}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "index.html does not name ${from}")
  endif()
  string(REPLACE "${from}" "${to}" replaced "${text}")
  set(${out} "${replaced}" PARENT_SCOPE)
endfunction()

content_name("${LINK_DIR}/index.wasm" wasm wasm_name)
content_name("${LINK_DIR}/index.js" js js_name)
file(READ "${LINK_DIR}/index.html" html)
replace_once("${html}" "'index.wasm'" "'${wasm_name}'" html)
replace_once("${html}" "src=\"index.js\"" "src=\"${js_name}\"" html)

file(MAKE_DIRECTORY "${PAGE_DIR}")
file(GLOB old_files "${PAGE_DIR}/vorblex-*.js" "${PAGE_DIR}/vorblex-*.wasm" "${PAGE_DIR}/index.js"
     "${PAGE_DIR}/index.wasm")
foreach(old ${old_files})
  get_filename_component(name "${old}" NAME)
  if(NOT name STREQUAL wasm_name AND NOT name STREQUAL js_name)
    file(REMOVE "${old}")
  endif()
endforeach()
file(COPY_FILE "${LINK_DIR}/index.wasm" "${PAGE_DIR}/${wasm_name}" ONLY_IF_DIFFERENT)
file(COPY_FILE "${LINK_DIR}/index.js" "${PAGE_DIR}/${js_name}" ONLY_IF_DIFFERENT)
file(WRITE "${PAGE_DIR}/index.html" "${html}")

set(beside manifest.webmanifest icon-192.png icon-512.png)
# The page's own modules; library.js is linked into the program's script.
file(GLOB modules RELATIVE "${page_sources}" "${page_sources}/*.js")
list(REMOVE_ITEM modules library.js)
list(APPEND beside ${modules})
foreach(name ${beside})
  file(COPY_FILE "${page_sources}/${name}" "${PAGE_DIR}/${name}" ONLY_IF_DIFFERENT)
endforeach()
if(EXISTS "${SOURCE_DIR}/assets/power36.wav")
  file(COPY_FILE "${SOURCE_DIR}/assets/power36.wav" "${PAGE_DIR}/power36.wav" ONLY_IF_DIFFERENT)
  list(APPEND beside power36.wav)
endif()

# The version is the source's (git describe) and the page's own bytes, so that every build that
# changes the page is a new version even between commits.
execute_process(COMMAND git describe --tags --always --dirty
  WORKING_DIRECTORY "${SOURCE_DIR}" OUTPUT_VARIABLE source_version
  OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status ERROR_QUIET)
if(NOT status EQUAL 0 OR source_version STREQUAL "")
  set(source_version "unknown")
endif()
string(SHA256 page_sum "${html}${wasm_name}${js_name}")
string(SUBSTRING "${page_sum}" 0 8 page_sum)
set(VORBLEX_PAGE_VERSION "${source_version}-${page_sum}")
set(VORBLEX_PAGE_FILES "'./', 'index.html', '${js_name}', '${wasm_name}'")
foreach(name ${beside})
  string(APPEND VORBLEX_PAGE_FILES ", '${name}'")
endforeach()
configure_file("${page_sources}/sw.js.in" "${PAGE_DIR}/sw.js" @ONLY)
