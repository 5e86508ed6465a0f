# The Debian packages the project builds and tests with. Sourced by the
# README's commands; installs only what is absent.
JUNQI_PACKAGES=(
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
  libprotobuf-dev protobuf-compiler zlib1g-dev libxml2-dev libcurl4-openssl-dev
  libjsoncpp-dev rapidjson-dev libzip-dev libcpp-httplib-dev
  libgtest-dev libgmock-dev libbenchmark-dev openjdk-17-jdk-headless
)

install_missing_packages() {
  local missing=()
  local p
  for p in "${JUNQI_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
