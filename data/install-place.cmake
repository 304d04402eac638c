# SPDX-FileCopyrightText: 2026 Kvikods komanda
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by cmake --install (and by the package build's staged install): records
# where this install went, for the uninstall target. CMake's own manifest lists
# the files without DESTDIR, so that is kept beside the prefix.
file(WRITE "${KVIKODS_INSTALL_PLACE_FILE}"
  "set(INSTALLED_PREFIX [==[${CMAKE_INSTALL_PREFIX}]==])\nset(INSTALLED_DESTDIR [==[$ENV{DESTDIR}]==])\n")
