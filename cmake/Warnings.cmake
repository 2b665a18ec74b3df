# SPDX-License-Identifier: GPL-3.0-or-later
# The warnings every target of ours is built with: link kv_warnings privately.
# Designated initializers name only the fields that differ from their
# defaults, which gcc would otherwise take for forgotten fields.
add_library(kv_warnings INTERFACE)
target_compile_options(kv_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                                             -Wno-sign-conversion -Wno-missing-field-initializers)
