# Checks that a shared library's dynamic symbols are its JNI contract, no more and no less:
# JNI_OnLoad and one Java_* entry for every native method the host's Java classes declare, which
# are also exactly the natives the contract document lists.
#   cmake -DLIBRARY=libvelora.so -DJAVA_DIR=host/java -DDOCUMENT=docs/host-contract.md [-DNM=nm]
#         -P CheckExports.cmake
include(${CMAKE_CURRENT_LIST_DIR}/ReadListing.cmake)

# Stops with `title` when the lists `left` and `right` (variable names) hold different entries:
# those of each side alone under its heading.
function(expect_same_entries left left_heading right right_heading title)
    set(left_only ${${left}})
    list(REMOVE_ITEM left_only ${${right}})
    set(right_only ${${right}})
    list(REMOVE_ITEM right_only ${${left}})
    if(left_only OR right_only)
        list(JOIN left_only "\n  " left_only)
        list(JOIN right_only "\n  " right_only)
        message(FATAL_ERROR "${title}\n${left_heading}:\n  ${left_only}\n"
                            "${right_heading}:\n  ${right_only}")
    endif()
endfunction()

if(NOT NM)
    set(NM nm)
endif()
read_listing(listing ${LIBRARY} ${NM} -D --defined-only ${LIBRARY})
string(REGEX MATCHALL "[^\n]+" lines "${listing}")
set(exported)
foreach(line ${lines})
    string(REGEX REPLACE "^.* " "" symbol "${line}")
    list(APPEND exported ${symbol})
endforeach()

set(expected JNI_OnLoad)
file(GLOB_RECURSE java_sources RELATIVE ${JAVA_DIR} ${JAVA_DIR}/*.java)
foreach(source ${java_sources})
    file(READ ${JAVA_DIR}/${source} text)
    string(REGEX MATCHALL "native[ \t\n]+[^ \t\n(]+[ \t\n]+[A-Za-z0-9_]+[ \t\n]*\\("
           declarations "${text}")
    string(REGEX REPLACE "\\.java$" "" class ${source})
    string(REPLACE "_" "_1" class ${class})
    string(REPLACE "/" "_" class ${class})
    foreach(declaration ${declarations})
        string(REGEX REPLACE "^.*[ \t\n]([A-Za-z0-9_]+)[ \t\n]*\\($" "\\1" method "${declaration}")
        string(REPLACE "_" "_1" method ${method})
        list(APPEND expected Java_${class}_${method})
    endforeach()
endforeach()

# The document's natives: the first column of its natives table.
file(READ ${DOCUMENT} document)
string(REGEX REPLACE ".*## Natives the library exports(.*)## Host methods.*" "\\1" natives
       "${document}")
string(REGEX MATCHALL "\n\\| `[A-Za-z0-9_]+`" rows "${natives}")
set(documented)
foreach(row ${rows})
    string(REGEX REPLACE "^\n\\| `([A-Za-z0-9_]+)`$" "\\1" symbol "${row}")
    list(APPEND documented ${symbol})
endforeach()
expect_same_entries(expected "Declared in Java only" documented "Listed in the document only"
                    "The Java classes and ${DOCUMENT} disagree on the natives.")
expect_same_entries(exported "Exported beyond it" expected "Missing from it"
                    "${LIBRARY} does not export its contract alone.")
list(LENGTH expected count)
message(STATUS "${LIBRARY} exports its contract: ${count} entries")
