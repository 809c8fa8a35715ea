# Most of a compile here is spent reading the same Qt and QCoro headers (the ahead-of-time
# compiled QML most of all). They are precompiled once for everything that links the core,
# once for the UI library and once for the stand-in service; every test and benchmark reuses
# the core's or the UI's.
option(VELTORA_PRECOMPILE_HEADERS "Precompile the Qt headers that every target reads" ON)

set(VELTORA_QT_CORE_HEADERS
  <QtCore/QObject> <QtCore/QString> <QtCore/QList> <QtCore/QHash> <QtCore/QSet>
  <QtCore/QDateTime> <QtCore/QPointer> <QtCore/QVariant> <QtCore/QUrl>
  <QtCore/QJsonObject> <QtCore/QJsonArray> <QtCore/QJsonValue> <QtCore/QJsonDocument>
  <algorithm> <functional> <memory> <optional>)
set(VELTORA_CORE_HEADERS ${VELTORA_QT_CORE_HEADERS} <qcoro/qcorotask.h>)
set(VELTORA_UI_HEADERS ${VELTORA_CORE_HEADERS}
  <QtCore/QAbstractListModel> <QtGui/QColor> <QtQml/qqmlregistration.h> <QtQml/qqmlprivate.h>
  <QtQml/QQmlEngine> <QtQml/QJSValue> <QtQuick/QQuickItem> <QtQuick/QQuickWindow>)

# Gives `target` its own precompiled `headers`.
function(veltora_precompile target)
  if(VELTORA_PRECOMPILE_HEADERS)
    target_precompile_headers(${target} PRIVATE ${ARGN})
  endif()
endfunction()

# The core's headers for `core` and everything that links it, built with only the macros of the
# core's public libraries: the compiler refuses a precompiled header made with a macro (such as
# the core's private QT_SQL_LIB) that the target using it lacks.
function(veltora_precompile_core core)
  if(VELTORA_PRECOMPILE_HEADERS)
    add_library(veltora_core_headers OBJECT ${PROJECT_SOURCE_DIR}/cmake/precompiled_headers.cpp)
    target_link_libraries(veltora_core_headers PRIVATE
      Qt6::Core Qt6::Network QCoro6::Core QCoro6::Network)
    target_precompile_headers(veltora_core_headers PRIVATE ${VELTORA_CORE_HEADERS})
    target_precompile_headers(${core} REUSE_FROM veltora_core_headers)
  endif()
endfunction()

# Whether `target` links `wanted`, directly or through our own libraries.
function(_veltora_links target wanted result)
  set(found FALSE)
  get_target_property(imported ${target} IMPORTED)
  if(NOT imported)
    get_target_property(links ${target} LINK_LIBRARIES)
    foreach(link IN LISTS links)
      if(link STREQUAL wanted)
        set(found TRUE)
      elseif(TARGET ${link})
        _veltora_links(${link} ${wanted} linked)
        if(linked)
          set(found TRUE)
        endif()
      endif()
      if(found)
        break()
      endif()
    endforeach()
  endif()
  set(${result} ${found} PARENT_SCOPE)
endfunction()

# Every executable and library under the folders named reuses the UI's precompiled headers when
# it links the UI, else the core's when it links the core. After the folders' targets are made.
function(veltora_reuse_precompiled_headers)
  foreach(folder IN LISTS ARGN)
    _veltora_reuse_precompiled_headers(${folder})
  endforeach()
endfunction()

function(_veltora_reuse_precompiled_headers folder)
  if(NOT VELTORA_PRECOMPILE_HEADERS)
    return()
  endif()
  get_directory_property(targets DIRECTORY ${folder} BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY)$")
      continue()
    endif()
    _veltora_links(${target} veltora_ui links_ui)
    _veltora_links(${target} veltora_core links_core)
    if(links_ui)
      target_precompile_headers(${target} REUSE_FROM veltora_ui)
    elseif(links_core)
      target_precompile_headers(${target} REUSE_FROM veltora_core_headers)
    endif()
    # A test's moc output is mostly empty: loading the headers would cost more than it saves.
    get_target_property(binary_dir ${target} BINARY_DIR)
    set_source_files_properties(${binary_dir}/${target}_autogen/mocs_compilation.cpp
      TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  endforeach()
  get_directory_property(folders DIRECTORY ${folder} SUBDIRECTORIES)
  foreach(subfolder IN LISTS folders)
    _veltora_reuse_precompiled_headers(${subfolder})
  endforeach()
endfunction()
