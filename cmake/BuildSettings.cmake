# The four build-time settings, shared by the client and the stand-in service through one
# generated header so that both always agree.

set(VELTORA_BRAND "brisko" CACHE STRING "Brand key of this build")
set(VELTORA_SERVICE_ORIGIN "http://127.0.0.1:8787" CACHE STRING "Origin of the service (scheme and host, no trailing slash)")
set(VELTORA_CONTENT_SECRET "dGVzdC1vbmx5LWRldmVsb3BtZW50LWNvbnRlbnQtc2VjcmV0" CACHE STRING "Content secret: 48 Base64-alphabet characters")
set(VELTORA_CONTENT_LABEL "veltora-qc-v1:" CACHE STRING "Content key derivation label: 14 ASCII characters ending in ':'")

if(NOT VELTORA_SERVICE_ORIGIN MATCHES "^https?://[^/]+$")
  message(FATAL_ERROR "VELTORA_SERVICE_ORIGIN must be a scheme and host without path or trailing slash, got '${VELTORA_SERVICE_ORIGIN}'")
endif()
# Plain HTTP would expose the bearer token and the content key on the wire, so it is only
# accepted for the local stand-in service.
if(VELTORA_SERVICE_ORIGIN MATCHES "^http://"
   AND NOT VELTORA_SERVICE_ORIGIN MATCHES "^http://(127\\.[0-9]+\\.[0-9]+\\.[0-9]+|localhost|\\[::1\\])(:[0-9]+)?$")
  message(FATAL_ERROR "VELTORA_SERVICE_ORIGIN may use http:// only for a loopback address, got '${VELTORA_SERVICE_ORIGIN}'")
endif()

string(LENGTH "${VELTORA_CONTENT_SECRET}" _secret_length)
if(NOT _secret_length EQUAL 48 OR NOT VELTORA_CONTENT_SECRET MATCHES "^[A-Za-z0-9+/=]+$")
  message(FATAL_ERROR "VELTORA_CONTENT_SECRET must be 48 characters of the Base64 alphabet")
endif()
string(LENGTH "${VELTORA_CONTENT_LABEL}" _label_length)
if(NOT _label_length EQUAL 14 OR NOT VELTORA_CONTENT_LABEL MATCHES ":$")
  message(FATAL_ERROR "VELTORA_CONTENT_LABEL must be 14 ASCII characters ending in ':'")
endif()

configure_file(${CMAKE_CURRENT_LIST_DIR}/build_settings.h.in
               ${CMAKE_BINARY_DIR}/generated/veltora/build_settings.h @ONLY)

add_library(veltora_build_settings INTERFACE)
target_include_directories(veltora_build_settings INTERFACE ${CMAKE_BINARY_DIR}/generated)
