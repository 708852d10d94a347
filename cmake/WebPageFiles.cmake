# Puts the linked page into the folder that is served: the program's two files named by their
# content, so that a page can never load the files of two versions together, the service
# worker naming this version and every file of it, and the files the page loads beside them.
# Run with -DSOURCE_DIR=... -DLINK_DIR=... -DPAGE_DIR=... and, to minify the scripts,
# -DTERSER=the terser program.
set(page_sources "${SOURCE_DIR}/src/kits/web/page")

# Copies a script, minified when terser is given: its comments and long names are most of a
# first visit's script bytes. Modules keep their exported names.
function(copy_script from to kind)
  if(NOT TERSER)
    file(COPY_FILE "${from}" "${to}" ONLY_IF_DIFFERENT)
    return()
  endif()
  set(options --compress --mangle)
  if(kind STREQUAL module)
    list(APPEND options --module)
  endif()
  # Debian's terser finds its own libraries beside Debian's other Node.js modules.
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env NODE_PATH=/usr/share/nodejs
                          "${TERSER}" "${from}" ${options} --output "${to}"
    RESULT_VARIABLE status ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "terser could not minify ${from}: ${errors}")
  endif()
endfunction()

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
# The program's script is named by its content once minified.
set(program_script "${LINK_DIR}/index.js")
if(TERSER)
  set(program_script "${LINK_DIR}/index.min.js")
  copy_script("${LINK_DIR}/index.js" "${program_script}" classic)
endif()
content_name("${program_script}" js js_name)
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
file(COPY_FILE "${program_script}" "${PAGE_DIR}/${js_name}" ONLY_IF_DIFFERENT)
file(WRITE "${PAGE_DIR}/index.html" "${html}")

set(beside manifest.webmanifest icon-192.png icon-512.png)
foreach(name ${beside})
  file(COPY_FILE "${page_sources}/${name}" "${PAGE_DIR}/${name}" ONLY_IF_DIFFERENT)
endforeach()
# The page's own modules; library.js is linked into the program's script.
file(GLOB modules RELATIVE "${page_sources}" "${page_sources}/*.js")
list(REMOVE_ITEM modules library.js)
foreach(name ${modules})
  copy_script("${page_sources}/${name}" "${PAGE_DIR}/${name}" module)
endforeach()
list(APPEND beside ${modules})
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
