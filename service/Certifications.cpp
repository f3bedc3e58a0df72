/*
 * Holds identity-card photos, Alipay certification transactions and per-user review records in
 * memory. A transaction records the front and back file names. startReview copies them into the
 * user's record, and a later look() decides the review from those photos and then deletes them. A
 * per-user byte cap bounds the stored photos. The guarantee flag shares the record but does not
 * depend on the review.
 */
#include "service/Certifications.h"

#include "service/OrderPayment.h"

std::optional<std::string> Certifications::addPhoto(std::string_view userId, std::string_view side, std::string jpeg)
{
    // The user's earlier photo of this side is dropped unless a running review names it. This
    // happens before the cap check, so an upload the cap refuses still removes it.
    std::erase_if(photos_, [&](const auto& entry) {
        const Photo& photo = entry.second;
        return photo.userId == userId && photo.side == side && !isUnderReview(userId, entry.first);
    });
    // The new photo counts toward the cap together with everything the user already stores.
    if (photoBytes(userId) + jpeg.size() > largestTotalPerUser)
        return std::nullopt;
    // The counter makes each name unique, so an upload never overwrites a stored photo.
    std::string fileName = "idcard" + std::to_string(nextPhoto_++) + "_" + std::string(side) + ".jpg";
    photos_[fileName] = Photo { std::string(userId), std::string(side), std::move(jpeg) };
    return fileName;
}

std::size_t Certifications::photoBytes(std::string_view userId) const
{
    std::size_t bytes = 0;
    for (const auto& [fileName, photo] : photos_)
        if (photo.userId == userId)
            bytes += photo.jpeg.size();
    return bytes;
}

bool Certifications::isUnderReview(std::string_view userId, std::string_view fileName) const
{
    auto found = records_.find(userId);
    return found != records_.end() && found->second.state.state == checking
        && (found->second.reviewedFront == fileName || found->second.reviewedBack == fileName);
}

void Certifications::endReview(std::string_view userId, Record& record)
{
    // photo() also checks the owner and side, so a name that belongs to another user or side
    // counts as missing.
    const Photo* front = photo(userId, record.reviewedFront, Certifications::front);
    const Photo* back = photo(userId, record.reviewedBack, Certifications::back);
    // A side uploaded again after the registration replaced the picture the review names.
    if (!front || !back)
        record.state = State { refused, "认证未通过", "身份证照片已失效,请重新上传" };
    else if (front->jpeg == back->jpeg)
        record.state = State { refused, "认证未通过", "身份证正面与反面是同一张照片,请重新上传" };
    else
        record.state = State { passed, "", "" };
    // The pictures served the review only.
    photos_.erase(record.reviewedFront);
    photos_.erase(record.reviewedBack);
}

const Certifications::Photo* Certifications::photo(std::string_view userId, std::string_view fileName,
    std::string_view side) const
{
    auto found = photos_.find(fileName);
    if (found == photos_.end() || found->second.userId != userId || found->second.side != side)
        return nullptr;
    return &found->second;
}

std::string Certifications::addTransaction(std::string_view userId, std::string frontFile, std::string backFile,
    std::string returnURL)
{
    // The id travels through the Alipay page, which anyone can reach: it must not be guessed.
    std::string id = "ZM" + std::to_string(nextTransaction_++) + OrderPayment::randomHex(8);
    transactions_[id] = Transaction { std::string(userId), std::move(frontFile), std::move(backFile), std::move(returnURL), false };
    return id;
}

Certifications::Transaction* Certifications::transaction(std::string_view transactionId)
{
    auto found = transactions_.find(transactionId);
    return found == transactions_.end() ? nullptr : &found->second;
}

Certifications::State Certifications::look(std::string_view userId)
{
    auto found = records_.find(userId);
    if (found == records_.end())
        return State {};
    Record& record = found->second;
    // The first look after a registration only marks the review as seen and reports checking; the
    // second look decides it.
    if (record.state.state == checking) {
        if (!record.reviewSeen) {
            record.reviewSeen = true;
        } else {
            endReview(userId, record);
        }
    }
    return record.state;
}

int Certifications::state(std::string_view userId) const
{
    auto found = records_.find(userId);
    // Unlike look(), this reads the state without moving a review on.
    return found == records_.end() ? notStarted : found->second.state.state;
}

void Certifications::startReview(const Transaction& transaction)
{
    // Starting again replaces any earlier outcome and re-arms the two-look sequence; the guarantee
    // flag is kept.
    Record& record = records_[transaction.userId];
    record.state = State { checking, "", "" };
    record.reviewedFront = transaction.frontFile;
    record.reviewedBack = transaction.backFile;
    record.reviewSeen = false;
}

bool Certifications::isGuaranteed(std::string_view userId) const
{
    auto found = records_.find(userId);
    return found != records_.end() && found->second.guaranteed;
}

void Certifications::grantGuarantee(std::string_view userId)
{
    records_[std::string(userId)].guaranteed = true;
}
