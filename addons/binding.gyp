{
  "target_defaults": {
    "include_dirs": ["<!(node -p \"require('node-addon-api').include_dir\")"],
    "defines": ["NAPI_DISABLE_CPP_EXCEPTIONS"]
  },
  "targets": [
    {
      "target_name": "typing",
      "sources": ["src/type_linux.cc"],
      "libraries": ["-lX11", "-lXtst"]
    },
    {
      "target_name": "util",
      "sources": ["src/util_linux.cc"]
    }
  ]
}
