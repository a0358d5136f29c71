#include "season/raw_deflate.h"

#include <zlib.h>

namespace vlm {

namespace {

// zlib's window bits, negative for a raw stream.
constexpr int RawWindowBits = -15;

Bytef* In(std::span<const std::uint8_t> bytes) {
  // zlib's next_in is not const but is never written through.
  return const_cast<Bytef*>(reinterpret_cast<const Bytef*>(bytes.data()));
}

}  // namespace

std::vector<std::uint8_t> RawDeflate(std::span<const std::uint8_t> bytes) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, RawWindowBits, 9, Z_DEFAULT_STRATEGY) != Z_OK) return {};
  std::vector<std::uint8_t> out(deflateBound(&stream, static_cast<uLong>(bytes.size())));
  stream.next_in = In(bytes);
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  const int status = deflate(&stream, Z_FINISH);
  out.resize(status == Z_STREAM_END ? stream.total_out : 0);
  deflateEnd(&stream);
  return out;
}

Inflated RawInflate(std::span<const std::uint8_t> bytes, std::size_t limit) {
  Inflated result;
  z_stream stream{};
  if (inflateInit2(&stream, RawWindowBits) != Z_OK) return result;
  // One byte more than the limit tells a stream that would pass it.
  result.bytes.resize(limit + 1);
  stream.next_in = In(bytes);
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = result.bytes.data();
  stream.avail_out = static_cast<uInt>(result.bytes.size());
  const int status = inflate(&stream, Z_FINISH);
  const std::size_t produced = stream.total_out;
  if (produced > limit) {
    result.end = InflateEnd::TooLarge;
  } else if (status == Z_STREAM_END) {
    result.end = stream.avail_in == 0 ? InflateEnd::Whole : InflateEnd::Trailing;
  } else if (status == Z_DATA_ERROR || status == Z_NEED_DICT) {
    result.end = InflateEnd::Broken;
  } else {
    // Z_BUF_ERROR with all of the input taken: the stream goes on past it.
    result.end = stream.avail_in == 0 ? InflateEnd::CutShort : InflateEnd::Broken;
  }
  result.bytes.resize(result.end == InflateEnd::Whole ? produced : 0);
  inflateEnd(&stream);
  return result;
}

}  // namespace vlm
