# What the Debian packaging says of the program, read from debian/, its one
# source, for the files every install carries and the Windows installer:
# the release (version and date) from the changelog's newest entry, and the
# summary, description and web page from the control file. Also checks that
# the copyright file states the licence as LICENSE does.
set(VCLOCK_DEBIAN_DIR ${PROJECT_SOURCE_DIR}/debian)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${VCLOCK_DEBIAN_DIR}/changelog ${VCLOCK_DEBIAN_DIR}/control ${VCLOCK_DEBIAN_DIR}/copyright)

# The changelog's newest entry is this release: its version must be the
# project's, and its date is the release date the manual page and the
# software-centre metadata give.
file(STRINGS ${VCLOCK_DEBIAN_DIR}/changelog changelog_head LIMIT_COUNT 1)
if(NOT changelog_head MATCHES "^vordane-clock \\(([^)]+)\\)")
  message(FATAL_ERROR "debian/changelog does not start with an entry for vordane-clock")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "debian/changelog starts with version ${CMAKE_MATCH_1}, the project is "
                      "${PROJECT_VERSION}: add an entry for this release")
endif()
file(STRINGS ${VCLOCK_DEBIAN_DIR}/changelog changelog_trailer REGEX "^ -- " LIMIT_COUNT 1)
if(NOT changelog_trailer MATCHES ">  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ")
  message(FATAL_ERROR "debian/changelog: no date in the first entry's trailer line")
endif()
set(day ${CMAKE_MATCH_1})
set(month ${CMAKE_MATCH_2})
set(year ${CMAKE_MATCH_3})
set(month_names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
set(month_numbers 01 02 03 04 05 06 07 08 09 10 11 12)
list(FIND month_names ${month} month)
list(GET month_numbers ${month} month)
if(day MATCHES "^[0-9]$")
  set(day 0${day})
endif()
set(VCLOCK_RELEASE_DATE ${year}-${month}-${day})

# The summary, the long description (paragraphs of lines that start with a
# space, " ." between them) and the web page.
file(READ ${VCLOCK_DEBIAN_DIR}/control control)
if(NOT control MATCHES "\nHomepage: ([^\n]+)\n")
  message(FATAL_ERROR "debian/control has no Homepage")
endif()
set(VCLOCK_HOMEPAGE "${CMAKE_MATCH_1}")
if(NOT control MATCHES "\nDescription: ([^\n]+)\n(( [^\n]*\n)+)")
  message(FATAL_ERROR "debian/control has no Description with a long description")
endif()
set(VCLOCK_SUMMARY "${CMAKE_MATCH_1}")
set(description "${CMAKE_MATCH_2}")
string(REGEX REPLACE "(^|\n) \\.\n" "\\1\n" description "${description}")
string(REGEX REPLACE "(^|\n) " "\\1" description "${description}")
string(STRIP "${description}" description)

# The same paragraphs as XML, for the software-centre metadata.
string(REPLACE "&" "&amp;" description "${description}")
string(REPLACE "<" "&lt;" description "${description}")
string(REPLACE ">" "&gt;" description "${description}")
string(REPLACE "\n\n" "</p>\n    <p>" description "${description}")
string(REGEX REPLACE "\n([^ ])" "\n      \\1" description "${description}")
set(VCLOCK_DESCRIPTION_XML "<p>${description}</p>")

# The copyright file holds the licence as LICENSE states it, with its
# copyright line (cmake/authorship.cmake).
file(READ ${VCLOCK_DEBIAN_DIR}/copyright copyright)
string(STRIP "${VCLOCK_LICENSE}" license)
string(REPLACE "\n\n" "\n.\n" license "${license}")
string(REPLACE "\n" "\n " license "${license}")
string(FIND "${copyright}" "\nCopyright: ${VCLOCK_COPYRIGHT}\n" copyright_line)
string(FIND "${copyright}" "\n ${license}\n" license_text)
if(copyright_line EQUAL -1 OR license_text EQUAL -1)
  message(FATAL_ERROR "debian/copyright does not give the copyright line and the licence of LICENSE")
endif()
