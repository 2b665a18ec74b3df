# SPDX-License-Identifier: GPL-3.0-or-later
# Run by `cmake --install`: writes the launcher for the prefix being installed
# to and installs it. Expects KV_APP_ID, KV_BINDIR, KV_DATADIR, KV_TEMPLATE and
# KV_STAGE.
function(kv_installed_dir out dir)
  if(IS_ABSOLUTE "${dir}")
    set(${out} "${dir}" PARENT_SCOPE)
  else()
    set(${out} "${CMAKE_INSTALL_PREFIX}/${dir}" PARENT_SCOPE)
  endif()
endfunction()

kv_installed_dir(kv_bindir "${KV_BINDIR}")
kv_installed_dir(kv_datadir "${KV_DATADIR}")
set(KV_INSTALLED_BINARY "${kv_bindir}/kervandal")
configure_file("${KV_TEMPLATE}" "${KV_STAGE}/${KV_APP_ID}.desktop" @ONLY)
file(INSTALL DESTINATION "${kv_datadir}/applications" TYPE FILE
     FILES "${KV_STAGE}/${KV_APP_ID}.desktop")
