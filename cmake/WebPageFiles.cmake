# Puts the linked page into the folder that is served: the program's two files named by their
# content, so that a page can never load the files of two versions together, the service
# worker naming this version and every file of it, and the files the page loads beside them.
# Run with -DSOURCE_DIR=... -DLINK_DIR=... -DPAGE_DIR=... and, to make a first visit small,
# -DTERSER=the terser program (minifies the program's script), -DESBUILD=the esbuild program
# (bundles the page's modules) and -DZOPFLI=the zopfli program (compresses every file that
# shrinks, for servers that send it so; gzip does it when zopfli is not given).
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

# Bundles the page's modules from page-start.js into a few files named by their content, minified:
# one for the modules the page starts with, one for each part it imports only when that is used
# (watching, racing, the end's offer, today's challenge), and chunks of what those share. Sets
# `out` to the file names and `entry_out` to the one index.html loads.
function(bundle_modules out entry_out)
  set(bundle_dir "${LINK_DIR}/modules")
  file(REMOVE_RECURSE "${bundle_dir}")
  execute_process(COMMAND "${ESBUILD}" page-start.js --bundle --splitting --format=esm --minify
                          --log-level=warning "--outdir=${bundle_dir}"
                          "--entry-names=vorblex-[hash]" "--chunk-names=vorblex-[hash]"
                          "--metafile=${bundle_dir}/meta.json"
    WORKING_DIRECTORY "${page_sources}" RESULT_VARIABLE status ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "esbuild could not bundle the page's modules: ${errors}")
  endif()
  file(READ "${bundle_dir}/meta.json" meta)
  string(JSON count LENGTH "${meta}" outputs)
  math(EXPR last "${count} - 1")
  set(names)
  foreach(index RANGE ${last})
    string(JSON output MEMBER "${meta}" outputs ${index})
    get_filename_component(name "${output}" NAME)
    string(JSON entry ERROR_VARIABLE no_entry GET "${meta}" outputs "${output}" entryPoint)
    if(entry STREQUAL "page-start.js")
      set(${entry_out} "${name}" PARENT_SCOPE)
    endif()
    file(COPY_FILE "${bundle_dir}/${name}" "${PAGE_DIR}/${name}" ONLY_IF_DIFFERENT)
    list(APPEND names "${name}")
  endforeach()
  set(${out} "${names}" PARENT_SCOPE)
endfunction()

# Each module copied as it is (minified when terser is given), as the browser loads them one by
# one.
function(copy_modules out)
  file(GLOB names RELATIVE "${page_sources}" "${page_sources}/*.js")
  list(REMOVE_ITEM names library.js)
  foreach(name ${names})
    copy_script("${page_sources}/${name}" "${PAGE_DIR}/${name}" module)
  endforeach()
  set(${out} "${names}" PARENT_SCOPE)
endfunction()

# Beside each file that shrinks by it, its gzip-compressed bytes as NAME.gz, for a server to send
# with Content-Encoding: gzip to a browser that takes it. Zopfli's are a few percent smaller.
function(compress_beside name)
  set(file "${PAGE_DIR}/${name}")
  if(ZOPFLI)
    execute_process(COMMAND "${ZOPFLI}" -c "${file}" OUTPUT_FILE "${file}.gz" RESULT_VARIABLE status)
  else()
    find_program(GZIP gzip REQUIRED)
    execute_process(COMMAND "${GZIP}" -9 -n -c "${file}" OUTPUT_FILE "${file}.gz"
      RESULT_VARIABLE status)
  endif()
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "could not compress ${file}")
  endif()
  file(SIZE "${file}" plain)
  file(SIZE "${file}.gz" compressed)
  if(NOT compressed LESS plain)
    file(REMOVE "${file}.gz")
  endif()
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
file(COPY_FILE "${LINK_DIR}/index.wasm" "${PAGE_DIR}/${wasm_name}" ONLY_IF_DIFFERENT)
file(COPY_FILE "${program_script}" "${PAGE_DIR}/${js_name}" ONLY_IF_DIFFERENT)

set(beside manifest.webmanifest icon-192.png icon-512.png)
foreach(name ${beside})
  file(COPY_FILE "${page_sources}/${name}" "${PAGE_DIR}/${name}" ONLY_IF_DIFFERENT)
endforeach()
# The page's own modules; library.js is linked into the program's script.
if(ESBUILD)
  bundle_modules(modules start_module)
  replace_once("${html}" "src=\"page-start.js\"" "src=\"${start_module}\"" html)
else()
  copy_modules(modules)
endif()
list(APPEND beside ${modules})
if(EXISTS "${SOURCE_DIR}/assets/power36.wav")
  file(COPY_FILE "${SOURCE_DIR}/assets/power36.wav" "${PAGE_DIR}/power36.wav" ONLY_IF_DIFFERENT)
  list(APPEND beside power36.wav)
endif()
file(WRITE "${PAGE_DIR}/index.html" "${html}")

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

# Only this build's files stay: a script, a program or a compressed copy of an earlier build's is
# removed.
set(served index.html sw.js ${js_name} ${wasm_name} ${beside})
file(GLOB present RELATIVE "${PAGE_DIR}" "${PAGE_DIR}/*.js" "${PAGE_DIR}/*.wasm" "${PAGE_DIR}/*.gz")
foreach(name ${present})
  string(REGEX REPLACE "\\.gz$" "" plain "${name}")
  list(FIND served "${plain}" at)
  if(at EQUAL -1)
    file(REMOVE "${PAGE_DIR}/${name}")
  endif()
endforeach()
foreach(name ${served})
  if(NOT name MATCHES "\\.png$")
    compress_beside("${name}")
  endif()
endforeach()
