# Run after JUCE has written the LV2 bundle's Turtle files (cmake -DBUNDLE=... -P):
# hosts read JUCE 8.0.6's description as it is, but it breaks the LV2 schema in
# a few places that Debian's lv2_validate reports. Each fix keeps what hosts use.
if(NOT IS_DIRECTORY "${BUNDLE}")
    message(FATAL_ERROR "no LV2 bundle at ${BUNDLE}")
endif()

# Parameters are not ports: lv2:portProperty belongs to ports only. Their scale
# points (with the choices' labels) stay.
file(READ "${BUNDLE}/dsp.ttl" dsp)
string(REGEX REPLACE "\tlv2:portProperty lv2:enumeration (, lv2:toggled )?;\n" "" dsp "${dsp}")
# A plug-in is a doap:Project (through lv2:PluginBase); the validator wants it said.
string(REPLACE "\ta lv2:InstrumentPlugin ;" "\ta lv2:InstrumentPlugin , <http://usefulinc.com/ns/doap#Project> ;" dsp "${dsp}")
# The maker has no web address or e-mail: an empty <> would name this file instead.
string(REPLACE "\t\tfoaf:homepage <> ;\n" "" dsp "${dsp}")
string(REPLACE "\t\tfoaf:mbox <> ;\n" "" dsp "${dsp}")
file(WRITE "${BUNDLE}/dsp.ttl" "${dsp}")

# The factory presets hold a program index under a property of the plug-in's own.
file(READ "${BUNDLE}/manifest.ttl" manifest)
string(REGEX MATCH "<([^>]*:Program)>" program "${manifest}")
if(program AND NOT manifest MATCHES "rdf-syntax-ns#Property")
    string(APPEND manifest
        "${program}\n"
        "\ta <http://www.w3.org/1999/02/22-rdf-syntax-ns#Property> ;\n"
        "\trdfs:label \"factory program\" ;\n"
        "\trdfs:comment \"Index of the factory program that a preset selects.\" ;\n"
        "\trdfs:range xsd:int .\n")
    file(WRITE "${BUNDLE}/manifest.ttl" "${manifest}")
endif()

# ui:noUserResize is a feature, not extension data; opts:interface is extension
# data, not a feature.
file(READ "${BUNDLE}/ui.ttl" ui)
string(REPLACE "\t\tui:noUserResize ,\n\t\tui:resize ;" "\t\tui:resize ;" ui "${ui}")
string(REGEX REPLACE "(lv2:optionalFeature\n\t\t[^\n]*,\n)\t\topts:interface ,\n" "\\1" ui "${ui}")
file(WRITE "${BUNDLE}/ui.ttl" "${ui}")
