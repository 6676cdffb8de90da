# Checks that a shared library's dynamic symbols are its JNI contract, no more and no less:
# JNI_OnLoad and one Java_* entry for every native method the host's Java classes declare, which
# are also exactly the natives the contract document lists.
#   cmake -DLIBRARY=libvelora.so -DJAVA_DIR=host/java -DDOCUMENT=docs/host-contract.md [-DNM=nm]
#         -P CheckExports.cmake
if(NOT NM)
    set(NM nm)
endif()
execute_process(COMMAND ${NM} -D --defined-only ${LIBRARY}
                OUTPUT_VARIABLE listing RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "${NM} cannot read ${LIBRARY}")
endif()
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
set(undocumented ${expected})
list(REMOVE_ITEM undocumented ${documented})
set(undeclared ${documented})
list(REMOVE_ITEM undeclared ${expected})
if(undocumented OR undeclared)
    list(JOIN undocumented "\n  " undocumented)
    list(JOIN undeclared "\n  " undeclared)
    message(FATAL_ERROR "The Java classes and ${DOCUMENT} disagree on the natives.\n"
                        "Declared in Java only:\n  ${undocumented}\n"
                        "Listed in the document only:\n  ${undeclared}")
endif()

set(extra ${exported})
list(REMOVE_ITEM extra ${expected})
set(missing ${expected})
list(REMOVE_ITEM missing ${exported})
if(extra OR missing)
    list(JOIN extra "\n  " extra)
    list(JOIN missing "\n  " missing)
    message(FATAL_ERROR "${LIBRARY} does not export its contract alone.\n"
                        "Exported beyond it:\n  ${extra}\nMissing from it:\n  ${missing}")
endif()
list(LENGTH expected count)
message(STATUS "${LIBRARY} exports its contract: ${count} entries")
