#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "app/Class/Root/Request.h"

class MultipartFormData;
class UIImage;

// Forms below this many bytes are encoded in memory; larger ones go through a temporary file.
inline constexpr std::size_t kUploadMemoryThreshold = 10'000'000;

// Where the encoded form may be kept while it is sent. Pictures that must never reach the disk
// (identity documents) are kept in memory whatever their size.
enum class UploadBuffering { memoryOrTemporaryFile, memoryOnly };

// Uploads one picture to the API service as a multipart form: the picture as JPEG at quality 0.5
// in a part named `name` (file name: the local time as "yyMMddHHmmssSSSS", type image/jpeg),
// then the common parameters of the current session as text parts. Exactly one closure runs,
// later, on the main queue; a picture that gives no JPEG data fails with "上传失败" and sends
// nothing. Callers put their own values in the URL's query.
void uploadImageRequest(const std::string& url, const std::shared_ptr<UIImage>& image, const std::string& name,
    RequestSuccess success, RequestFailure failure, UploadBuffering buffering = UploadBuffering::memoryOrTemporaryFile);

// The text parts every upload carries, in order: appId, signature, platform, token, deviceId.
void appendUploadFormFields(MultipartFormData& form);

// Judges an upload's reply: no usable reply or one that is not an object is error 12193
// "上传异常"; a form that could not be encoded, an empty error and "上传失败"; otherwise the
// envelope as for requests, always with "请求成功" on success.
void handleUploadResponse(const HTTPResult<JSON>& reply, const RequestFailure& failure, const RequestSuccess& success);
